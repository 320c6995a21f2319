/*
 * Lets a bead drop out of collision and go back to the pool without its own tweens still running.
 */
#include "game/table/collectible_bean.h"

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweens.h"
#include "game/locator/singleton.h"
#include "game/misc/pool_manager.h"

namespace Korvane::Pellora::Core::Collectible {

void CollectibleBean::Describe(engine::TypeBuilder<CollectibleBean>& type) {
    type.Field("Renderer", &CollectibleBean::Renderer);
}

void CollectibleBean::HandleCreated() {
    if (const auto mesh = GetComponentInChildren<engine::MeshRenderer>()) {
        Material = mesh->SharedMaterial();
    }
}

void CollectibleBean::DisableCollider() {
    if (const auto collider = GetComponent<engine::Collider>()) {
        collider->SetEnabled(false);
    }
}

void CollectibleBean::ReturnToPool() {
    // The transform's tweens and the material's are killed separately, because a table both moves
    // and tints its beads. A tint left running would go on recolouring the bead after its next
    // taker had it.
    engine::Tweens::Kill(GetTransform());
    if (const auto material = Renderer->SharedMaterial()) {
        engine::Tweens::Kill(*material);
    }
    Singleton::Instance()->PoolManager()->ReturnCollectibleBeanToPool(GetSceneObject());
}

}  // namespace Korvane::Pellora::Core::Collectible
