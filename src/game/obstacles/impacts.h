#pragma once

#include "engine/scene/transform.h"

namespace Korvane::Pellora::Core::Collectible {
class CollectibleHandler;
}

/// What the kinds of obstacle share: hurting the character, and coming apart.
namespace Korvane::Pellora::Core::Obstacle::Impacts {

/// How far a destructible obstacle on the track throws the character back.
inline constexpr float kPushBack = 5.0f;

/// Knocks beads off the character's table, and pushes the character back.
void HitCharacter(Collectible::CollectibleHandler& character, float pushAmount);

/// Ends the level as a success, unless it has ended so already.
void WinLevel();

/// Makes a piece solid and throws it backwards with `lift`, shrinking as it flies.
void ThrowPiece(engine::Transform& piece, float minLift, float maxLift, float force);

/// Bursts a bead: its first child is a hidden copy of it in pieces.
void PopBead(engine::Transform& bead);

/// A hop down by `distance`, in the parent's space.
void HopDown(engine::Transform& item, float distance);

/// Frees an item from the obstacle that it rests on. It hops to `height`, `forward` along the
/// track.
void HopOff(engine::Transform& item, float height, float forward);

}  // namespace Korvane::Pellora::Core::Obstacle::Impacts
