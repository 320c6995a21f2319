/*
 * Shatters a stone into loose pieces and scatters what lay on it. The base class counts the damage
 * and calls BreakApart at zero health; contacts only add sounds, penalties or the win.
 */
#include "game/obstacles/destructible_stone.h"

#include "engine/render/mesh_renderer.h"
#include "game/economy/collectible_money.h"
#include "game/misc/feedback.h"
#include "game/obstacles/impacts.h"
#include "game/table/collectible_handler.h"

namespace Korvane::Pellora::Core::Obstacle {

void DestructibleStone::Describe(engine::TypeBuilder<DestructibleStone>& type) {
    type.Base<DestructibleBase>()
        .Field("DestructForce", &DestructibleStone::DestructForce)
        .Field("ItemsOnTop", &DestructibleStone::ItemsOnTop)
        .Field("MeshRenderer", &DestructibleStone::MeshRenderer)
        .Field("IsBonusObstacle", &DestructibleStone::IsBonusObstacle)
        .Field("Fractures", &DestructibleStone::Fractures);
}

void DestructibleStone::BreakApart() {
    // Items and pieces leave the stone before the base class deactivates it, since children would
    // vanish along with it.
    ThrowTheItemsDown();
    for (const auto& piece : Fractures) {
        piece->SetParent(nullptr);
        piece->GetSceneObject().SetActive(true);
        // Both lift limits are zero, so the pieces fly backwards and sideways but get no upward
        // push.
        Impacts::ThrowPiece(*piece, 0.0f, 0.0f, DestructForce);
    }
    DestructibleBase::BreakApart();
}

void DestructibleStone::ThrowTheItemsDown() {
    for (const auto& item : ItemsOnTop) {
        // Money lands one unit back towards the oncoming character; other items land four units
        // further along the track.
        Impacts::HopOff(*item, 1.0f, item->GetComponent<Money::CollectibleMoney>() ? -1.0f : 4.0f);
    }
}

void DestructibleStone::HandleCharacterContact(Collectible::CollectibleHandler& character) {
    if (IsBonusObstacle) {
        // Passing the full count empties the table, where an ordinary stone costs only the usual
        // drop.
        character.RemoveCollectibles(character.CollectedCount());
        Impacts::WinLevel();
    } else {
        Impacts::HitCharacter(character, Impacts::kPushBack);
        Feedback::Play(&Misc::SoundManager::PlayObstacleHitSound, *this);
    }
}

void DestructibleStone::HandleBulletContact(const Player::ShootingSystem::Bullet& /*bullet*/) {
    Feedback::Play(&Misc::SoundManager::PlayPaintingFillSound, *this);
}

}  // namespace Korvane::Pellora::Core::Obstacle
