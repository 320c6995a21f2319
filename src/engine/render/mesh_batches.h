#pragma once

#include <vector>

#include "engine/render/frame_content.h"

namespace engine {

/// Sorts meshes into as few draw calls as their order allows.
class MeshBatches {
public:
    /// Instances of one mesh that one draw call can show.
    struct Batch {
        /// Any one of them, for the mesh and what the materials have in common.
        const MeshItem* Sample;
        std::size_t First = 0;
        std::size_t Count = 0;
        bool HasGloss = false;
        bool HasBurn = false;
    };

    /// The result holds for as long as `items` does.
    void Build(const std::vector<MeshItem>& items);

    /// In the order to draw them.
    const std::vector<Batch>& Batches() const { return batches_; }
    const std::vector<MeshInstance>& Instances() const { return instances_; }

private:
    struct Entry {
        int Queue;
        bool IsTransparent;
        float Order;
        const MeshItem* Item;
        std::size_t Batch = 0;
    };

    std::size_t BatchFor(const Entry& entry);

    std::vector<Entry> entries_;
    std::vector<Batch> batches_;
    std::vector<MeshInstance> instances_;
};

}  // namespace engine
