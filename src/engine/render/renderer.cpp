/*
 * Keeps a renderer's list of material slots, where a slot refers either to a shared material or to
 * a copy that belongs to this renderer. The shared setters fill slots through SlotFor, and the
 * instance getters swap slots for copies through Instance. Drawing reads the list through
 * MaterialToDraw, which falls back to a plain material.
 */
#include "engine/render/renderer.h"

namespace engine {

namespace {

struct PlainMaterial {
    Material Value;
};

}  // namespace

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Property("Material", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial)
        .Property("Materials", &Renderer::SharedMaterials, &Renderer::SetSharedMaterials);
}

Ref<Material> Renderer::SharedMaterial() const {
    return slots_.empty() ? nullptr : slots_.front().Value;
}

void Renderer::SetSharedMaterial(Ref<Material> material) {
    // Makes sure that front() exists; slots after the first are kept.
    slots_.resize(std::max<std::size_t>(slots_.size(), 1));
    slots_.front() = SlotFor(material);
}

std::vector<Ref<Material>> Renderer::SharedMaterials() const {
    std::vector<Ref<Material>> materials(slots_.size());
    std::ranges::transform(slots_, materials.begin(), &Slot::Value);
    return materials;
}

void Renderer::SetSharedMaterials(const std::vector<Ref<Material>>& materials) {
    // Built aside, because SlotFor looks in the old slots_ for copies to carry over.
    std::vector<Slot> slots;
    slots.reserve(materials.size());
    for (const Ref<Material>& material : materials) {
        slots.push_back(SlotFor(material));
    }
    slots_ = std::move(slots);
}

Ref<Material> Renderer::InstanceMaterial() {
    slots_.resize(std::max<std::size_t>(slots_.size(), 1));
    return Instance(0);
}

std::vector<Ref<Material>> Renderer::InstanceMaterials() {
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        Instance(slot);
    }
    return SharedMaterials();
}

const Material& Renderer::MaterialToDraw(std::size_t slot) const {
    const Material* material = slot < slots_.size() ? slots_[slot].Value.Get() : nullptr;
    return material ? *material : PerLaunch<PlainMaterial>().Value;
}

Renderer::Slot Renderer::SlotFor(Ref<Material> material) const {
    if (!material) {
        return {};
    }
    const auto known = std::ranges::find(slots_, material, &Slot::Value);
    // A material already in the list brings its whole slot along, IsOwn included, so that setting
    // a copy back does not make Instance copy it again.
    return known != slots_.end() ? *known : Slot{material, material->weak_from_this().lock()};
}

Ref<Material> Renderer::Instance(std::size_t slot) {
    // An own slot whose Value has become empty is copied afresh.
    if (!slots_[slot].IsOwn || !slots_[slot].Value) {
        const std::shared_ptr<Material> copy = MaterialToDraw(slot).Copy();
        slots_[slot] = {copy.get(), copy, true};
    }
    return slots_[slot].Value;
}

}  // namespace engine
