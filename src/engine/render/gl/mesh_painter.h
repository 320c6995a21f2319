#pragma once

#include <deque>

#include "engine/render/gl/program.h"
#include "engine/render/gl/uploads.h"
#include "engine/render/mesh_batches.h"

namespace engine::gl {

/// Paints the meshes of a frame, their shadows and their outlines.
class MeshPainter {
public:
    MeshPainter(Uploads& uploads, FrameStats& stats);

    /// May leave its own framebuffer bound.
    void PaintShadowMap(const FrameContent& frame);

    void PaintOutlines(const FrameContent& frame);

    /// Comes before `PaintBelow`.
    void BeginSurfaces(const FrameContent& frame);
    /// Paints the surfaces not yet painted whose queue is below `queue`.
    void PaintBelow(std::int64_t queue);

private:
    void Load(const std::vector<MeshItem>& items);
    /// A software renderer places triangles on this thread, and fills them on others once it is
    /// flushed. Flushing ahead of much geometry lets the two overlap.
    void PipelineAheadOf(const MeshBatches::Batch& batch);
    void UseMaterialOf(const MeshBatches::Batch& batch);
    /// Returns the number of triangles.
    int Draw(const MeshBatches::Batch& batch);

    Uploads& uploads_;
    FrameStats& stats_;
    bool isSoftware_;
    /// One for each set of the features that are common, and last one that has them all.
    std::deque<Program> surfaces_;
    Program shadow_{kShadowShader};
    Program outline_{kOutlineShader};
    TextureName shadowMap_;
    Framebuffer shadowTarget_;
    Buffer instances_;
    MeshBatches batches_;
    std::size_t nextBatch_ = 0;
    std::size_t unflushedTriangles_ = 0;
    bool hasShadows_ = false;
    bool hasLamps_ = false;
};

}  // namespace engine::gl
