#pragma once

#include "engine/scene/transform.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace Korvane::Pellora::Core::Collectible {

/// A bead: one lying on the track, or a pooled one on its way onto or off the table.
class CollectibleBean : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CollectibleBean>& type);

    engine::Ref<engine::Renderer> Renderer;
    /// The material that it was created with.
    engine::Ref<engine::Material> Material;
    /// The pen has picked it.
    bool Collected = false;

    void DisableCollider();

    /// Ends whatever animates a pooled bead, so that its next taker finds it still.
    void ReturnToPool();

protected:
    void HandleCreated() override;
};

}  // namespace Korvane::Pellora::Core::Collectible
