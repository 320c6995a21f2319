/*
 * Holds the effects that the obstacles share: the penalty for the character, the win, bursting
 * beads and hopping items. The obstacles decide when something happens, and these functions move
 * the objects through tweens and physics impulses.
 */
#include "game/obstacles/impacts.h"

#include <vector>

#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/level/level_manager.h"
#include "game/locator/singleton.h"
#include "game/locator/tav_core_events.h"
#include "game/misc/feedback.h"
#include "game/player/player_movement_controller.h"
#include "game/table/collectible_handler.h"

namespace Korvane::Pellora::Core::Obstacle::Impacts {

namespace Random = engine::Random;
namespace Tweens = engine::Tweens;
using engine::Ease;
using engine::Transform;
using engine::Vec3;

namespace {

constexpr float kHopPower = 0.8f;
constexpr float kHopSeconds = 0.37f;

}  // namespace

void HitCharacter(Collectible::CollectibleHandler& character, float pushAmount) {
    character.RemoveCollectibles(character.TableBase->CollectibleDropCount);
    character.GetComponent<Player::PlayerMovementController>()->PushPlayerBack(pushAmount);
}

void WinLevel() {
    // Several contacts can reach a bonus obstacle, so a level already won is not announced again.
    if (!Singleton::Instance()->LevelManager()->IsSuccess) {
        KorMessageBus::Publish<TavLevelEvents::OnSuccess>();
    }
}

void ThrowPiece(Transform& piece, float minLift, float maxLift, float force) {
    Feedback::ShrinkAway(piece, 1.2f, Ease::Linear);
    const float sideways = Random::Range(-0.6f, 0.6f);
    const float lift = Random::Range(minLift, maxLift);
    // The piece flies against its own forward direction. With forward (0, 0, 1), sideways 0.5,
    // lift 0.4 and force 8, the impulse is (4, 3.2, -8).
    piece.GetComponent<engine::Rigidbody>()->AddImpulse(
        (Vec3(sideways, lift, 0.0f) - piece.Forward()) * force);
    piece.GetComponent<engine::Collider>()->SetIsTrigger(false);
}

void PopBead(Transform& bead) {
    // The first child must be the holder of the pieces. It is detached so that they neither shrink
    // with the bead nor vanish with the obstacle.
    Transform& fractured = bead.Child(0);
    fractured.SetParent(nullptr);
    fractured.GetSceneObject().SetActive(true);
    for (Transform* piece : fractured.Children()) {
        ThrowPiece(*piece, 0.4f, 0.9f, 8.0f);
    }
    Feedback::ShrinkAway(bead, 0.25f);
}

void HopDown(Transform& item, float distance) {
    // A hop from the middle of another would leave the item hanging.
    Tweens::Complete(item);
    // The target is read after the running hop has finished: an item on its way from 1.25 to 0.625
    // is put at 0.625 and then sent to 0.
    Tweens::LocalJump(item, item.LocalPosition() - engine::kUp * distance, kHopPower, kHopSeconds)
        .WithEase(Ease::InOutSine);
}

// The height is an absolute world y, not an offset: from (2, 3, 50), height 1.5 and forward -1
// lead to (2, 1.5, 49). Detaching keeps the item in the scene when the obstacle is switched off.
void HopOff(Transform& item, float height, float forward) {
    Tweens::Complete(item);
    item.SetParent(nullptr);
    const Vec3 from = item.Position();
    Tweens::Jump(item, {from.x, height, from.z + forward}, kHopPower, kHopSeconds)
        .WithEase(Ease::InOutSine);
}

}  // namespace Korvane::Pellora::Core::Obstacle::Impacts
