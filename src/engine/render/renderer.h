#pragma once

#include <memory>
#include <vector>

#include "engine/render/enrolled.h"
#include "engine/render/material.h"

namespace engine {

class DrawList;

/// A component that shows something while it is enabled, with a list of materials.
///
/// A *shared* material is the one in the list, whoever else uses it. Asking for an *instance* first
/// replaces that with a copy of the renderer's own, so that changing it changes nothing else.
class Renderer : public Enrolled<Renderer> {
public:
    static void Describe(TypeBuilder<Renderer>& type);

    /// The first of the list; empty when there is none.
    Ref<Material> SharedMaterial() const;
    void SetSharedMaterial(Ref<Material> material);

    std::vector<Ref<Material>> SharedMaterials() const;
    void SetSharedMaterials(const std::vector<Ref<Material>>& materials);

    /// Never empty: with no material to copy, it is a plain white one.
    Ref<Material> InstanceMaterial();
    std::vector<Ref<Material>> InstanceMaterials();

    virtual void Draw(DrawList& list) = 0;

protected:
    std::size_t MaterialCount() const { return slots_.size(); }
    /// A plain white one for a slot that is empty or missing.
    const Material& MaterialToDraw(std::size_t slot) const;

private:
    struct Slot {
        Ref<Material> Value;
        /// Keeps a copy alive; empty for a material that the assets own.
        std::shared_ptr<Material> Copy;
        bool IsOwn = false;
    };

    Slot SlotFor(Ref<Material> material) const;
    Ref<Material> Instance(std::size_t slot);

    std::vector<Slot> slots_;
};

}  // namespace engine
