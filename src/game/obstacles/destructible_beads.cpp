/*
 * Bursts a stack of beads row by row as damage adds up. TakeDamage counts damage towards the next
 * row and then lets the base class lower the health, which may call BreakApart for the rows that
 * are left. LastRemovedRow ties it together: it picks the row to burst, its sound, the rows that
 * drop and whether the items still have something to land on. A character who runs into the stack
 * is either hit or, on a bonus obstacle, wins the level.
 */
#include "game/obstacles/destructible_beads.h"

#include "engine/audio/audio_source.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/data/data_manager.h"
#include "game/finish/finish.h"
#include "game/locator/singleton.h"
#include "game/misc/feedback.h"
#include "game/obstacles/impacts.h"
#include "game/player/player_movement_controller.h"
#include "game/table/collectible_handler.h"

namespace Korvane::Pellora::Core::Obstacle {

using engine::SaturateToInt;

namespace {

// Has to match the spacing of the rows, or the stack would show gaps or overlaps after a burst.
constexpr float kRowHeight = 0.625f;
constexpr float kBonusPushBack = 2.0f;

}  // namespace

void BeadsList::Describe(engine::TypeBuilder<BeadsList>& type) {
    type.Field("Beads", &BeadsList::Beads);
}

void DestructibleBeads::Describe(engine::TypeBuilder<DestructibleBeads>& type) {
    type.Base<DestructibleBase>()
        .Field("ItemsOnTop", &DestructibleBeads::ItemsOnTop)
        .Field("MeshRenderer", &DestructibleBeads::MeshRenderer)
        .Field("IsBonusObstacle", &DestructibleBeads::IsBonusObstacle)
        .Field("DefaultMaterial", &DestructibleBeads::DefaultMaterial)
        .Field("GreyMaterial", &DestructibleBeads::GreyMaterial)
        .Field("BeadList", &DestructibleBeads::BeadList)
        .Field("AudioSources", &DestructibleBeads::AudioSources)
        .Field("LastRemovedRow", &DestructibleBeads::LastRemovedRow);
}

void DestructibleBeads::HandleValidated() {
    ShowHealth();
    if (MeshRenderer) {
        MeshRenderer->SetSharedMaterial(IsBonusObstacle ? GreyMaterial : DefaultMaterial);
    }
}

void DestructibleBeads::HandleCreated() {
    DestructibleBase::HandleCreated();
    // Taken once from the starting health, so the threshold stays the same as health falls: 20
    // health gives a row for every 5 damage.
    DamageToPopBead = SaturateToInt(health * 0.25f);
}

void DestructibleBeads::TakeDamage(float amount) {
    if (IsDeath()) {
        return;
    }
    BeadPopCounter = engine::SaturatingAdd(BeadPopCounter, SaturateToInt(amount));
    // One hit bursts at most one row, and the surplus is not carried over: with a threshold of 5,
    // a hit of 12 bursts one row and the count restarts at 0.
    if (BeadPopCounter >= DamageToPopBead) {
        RemoveRowOfBeads();
        BeadPopCounter = 0;
    }
    // Comes after the row has burst, since this call may break the obstacle and reset
    // LastRemovedRow.
    DestructibleBase::TakeDamage(amount);
}

void DestructibleBeads::BreakApart() {
    // Catches up on rows that a heavy hit left standing: from 3, it bursts rows 3, 2 and 1. The
    // index is then 0 at most, which makes ThrowTheItemsDown send the items off the stack.
    while (LastRemovedRow > 0) {
        RemoveRowOfBeads();
    }
    LastRemovedRow = 0;
    ThrowTheItemsDown();
    DestructibleBase::BreakApart();
}

void DestructibleBeads::RemoveRowOfBeads() {
    if (LastRemovedRow < 0) {
        return;
    }
    // The at() call throws if LastRemovedRow is beyond the list, so the starting value of 3 needs
    // at least four rows.
    for (const auto& bead : BeadList.at(LastRemovedRow).Beads) {
        Impacts::PopBead(*bead);
    }
    PlayCrushSound();
    ThrowBeadsDown();
    ThrowTheItemsDown();
    // Lowered last, because the three calls above read it as the row that is bursting now.
    --LastRemovedRow;
}

void DestructibleBeads::PlayCrushSound() {
    if (std::cmp_greater_equal(LastRemovedRow, AudioSources.size())) {
        return;
    }
    // A sound that has begun outlasts its source, so the last row's need not leave the obstacle.
    Feedback::Play(&Misc::SoundManager::PlayBeadCrushSound, *AudioSources[LastRemovedRow]);
}

void DestructibleBeads::ThrowBeadsDown() {
    // Only rows with a lower index drop: when row 3 bursts, rows 0 to 2 move down, and when row 0
    // bursts, none do.
    for (int row = 0; row < LastRemovedRow; ++row) {
        for (const auto& bead : BeadList.at(row).Beads) {
            Impacts::HopDown(*bead, kRowHeight);
        }
    }
}

void DestructibleBeads::ThrowTheItemsDown() {
    for (const auto& item : ItemsOnTop) {
        if (LastRemovedRow > 0) {
            Impacts::HopDown(*item, kRowHeight);
        } else {
            Impacts::HopOff(*item, 1.5f, -1.0f);
        }
    }
}

void DestructibleBeads::HandleCharacterContact(Collectible::CollectibleHandler& character) {
    if (!IsBonusObstacle) {
        Impacts::HitCharacter(character, Impacts::kPushBack);
        return;
    }
    Impacts::WinLevel();
    character.GetComponent<Player::PlayerMovementController>()->PushPlayerBack(kBonusPushBack);
    RaiseHighScore();
    Feedback::Vibrate();
}

void DestructibleBeads::RaiseHighScore() const {
    const int distance = SaturateToInt(GetTransform().Parent()->LocalPosition().z);
    // A distance short of one spacing scores 1, and each full spacing adds 1.
    const int score = distance / Finish::Finish::kRowSpacing + 1;
    if (const auto progress = Singleton::Instance()->DataManager(); progress->HighScore() < score) {
        progress->SetHighScore(score);
    }
}

}  // namespace Korvane::Pellora::Core::Obstacle
