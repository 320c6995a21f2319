/*
 * Gives the kinds of pooled object a take and a return of their own, so that callers need no type
 * number. A `Placement` says where the object goes, and its parts are handed to the pool as they
 * are. What was taken has to come back through the return of the same kind, as nothing here checks
 * it.
 */
#pragma once

#include "game/misc/object_pool.h"

namespace engine {
class RectTransform;
}

namespace Korvane::Pellora::Core::Collectible {
class CollectibleBean;
}

namespace Korvane::Pellora::Player::ShootingSystem {
class Bullet;
}

namespace Korvane::Pellora::Misc {

/// Where a pooled object is put when it is taken.
struct Placement {
    /// Local to `Parent`.
    engine::Vec3 Position{0.0f};
    /// In world space.
    engine::Quat Rotation = engine::kNoRotation;
    engine::Ref<engine::Transform> Parent;

    /// As a child of `parent`, right where that is.
    static Placement On(engine::Transform& parent) { return {{}, parent.Rotation(), &parent}; }
};

/// The pool by name instead of by type number.
class PoolManager : public engine::Component {
public:
    /// The order of the pool's list.
    enum ObjectType {
        // The values count up from 0 and serve as indexes into `ObjectPool::pools`: `kBead` is 2,
        // so it draws from the third entry. A kind inserted in the middle shifts those after it,
        // and the list must then shift with them.
        kCollectibleBean,
        kBullet,
        kBead,
        kMoneyPopUp,
        kFractalBead,
        kHitVfx,
        kDamageUpgradeVfx,
        kBeadCountUpgradeVfx,
        kLevelUpVfx,
        kCoinCollectVfx,
        kConfettiVfx,
        kGateCollectVfx,
    };
    using Taken = engine::Ref<engine::Transform>;

    static void Describe(engine::TypeBuilder<PoolManager>& type);

    // An `ObjectPool` puts itself here when it is enabled, if a locator exists by then, and
    // replaces what was set before.
    engine::Ref<ObjectPool> objectPool;

    // Empty if the object has no such component.
    engine::Ref<Core::Collectible::CollectibleBean> GetCollectibleBeanObject(const Placement& at);
    engine::Ref<Player::ShootingSystem::Bullet> GetBulletObject(const Placement& at);
    engine::Ref<engine::RectTransform> GetMoneyPopUpObject(const Placement& at);
    Taken GetBeadObject(const Placement& at) { return Take(kBead, at); }
    Taken GetFractalBeadObject(const Placement& at) { return Take(kFractalBead, at); }
    Taken GetHitVfx(const Placement& at) { return Take(kHitVfx, at); }
    Taken GetDamageUpgradeVfx(const Placement& at) { return Take(kDamageUpgradeVfx, at); }
    Taken GetBeadCountUpgradeVfx(const Placement& at) { return Take(kBeadCountUpgradeVfx, at); }
    Taken GetLevelUpVfx(const Placement& at) { return Take(kLevelUpVfx, at); }
    Taken GetCoinCollectVfx(const Placement& at) { return Take(kCoinCollectVfx, at); }
    Taken GetConfettiVfx(const Placement& at) { return Take(kConfettiVfx, at); }
    Taken GetGateCollectVfx(const Placement& at) { return Take(kGateCollectVfx, at); }

    // The object is deactivated and moved under the pool at once, so read its pose before the
    // call. Returning it twice would queue it twice, and two takers could then share one object.
    void ReturnCollectibleBeanToPool(engine::SceneObject& bean) { Return(kCollectibleBean, bean); }
    void ReturnBulletToPool(engine::SceneObject& bullet) { Return(kBullet, bullet); }
    void ReturnMoneyPopUpToPool(engine::SceneObject& icon) { Return(kMoneyPopUp, icon); }
    void ReturnBeadToPool(engine::SceneObject& bead) { Return(kBead, bead); }
    void ReturnFractalBeadToPool(engine::SceneObject& bead) { Return(kFractalBead, bead); }
    void ReturnHitVfx(engine::SceneObject& vfx) { Return(kHitVfx, vfx); }
    // The counterpart of `GetDamageUpgradeVfx`, whatever its name says: both use
    // `kDamageUpgradeVfx`.
    void ReturnFireRateUpgradeVfx(engine::SceneObject& vfx) { Return(kDamageUpgradeVfx, vfx); }
    void ReturnBeadCountUpgradeVfx(engine::SceneObject& vfx) { Return(kBeadCountUpgradeVfx, vfx); }
    void ReturnLevelUpVfx(engine::SceneObject& vfx) { Return(kLevelUpVfx, vfx); }
    void ReturnCoinCollectVfx(engine::SceneObject& vfx) { Return(kCoinCollectVfx, vfx); }
    void ReturnConfettiVfx(engine::SceneObject& vfx) { Return(kConfettiVfx, vfx); }
    void ReturnGateCollectVfx(engine::SceneObject& vfx) { Return(kGateCollectVfx, vfx); }

private:
    Taken Take(ObjectType type, const Placement& at);
    void Return(ObjectType type, engine::SceneObject& object);
};

}  // namespace Korvane::Pellora::Misc
