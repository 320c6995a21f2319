/*
 * Steers for the lane where the things ahead are worth the most. `ChooseLane` lists the scene's
 * colliders now and then, and more often turns the active ones into prospects: a span of x, a
 * distance and a worth, which is negative for a danger. `BestLane` sums these for 21 evenly spaced
 * lanes and for the present position, and the winner is kept until the next plan. Damage, fire
 * rate and range are read anew for each plan, so a change in them alters the next choice.
 */
#include "bots/skilled_bot.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "game/economy/collectible_money.h"
#include "game/gates/incremental_gate.h"
#include "game/obstacles/destructible_rope.h"
#include "game/obstacles/obstacle_base.h"
#include "game/painting/bead_painting.h"
#include "game/player/player_data_controller.h"
#include "game/player/player_movement_controller.h"
#include "game/table/collectible_bean.h"

namespace playtest {

namespace Core = Korvane::Pellora::Core;
using engine::Bounds;
using engine::Collider;
using Korvane::Pellora::Player::PlayerDataController;

namespace {

constexpr int kFramesBetweenPlans = 6;
constexpr int kFramesBetweenSurveys = 300;
constexpr int kLanesEachSide = 10;
constexpr float kSight = 32.0f;
constexpr float kCrashCost = 30.0f;

/// Something ahead, and what it is worth to be between `Left` and `Right` on reaching it.
struct Prospect {
    float Left = 0.0f;
    float Right = 0.0f;
    float Distance = 0.0f;
    float Worth = 0.0f;
};

/// The bullets that will strike something `distance` ahead before the character does.
float ShotsBefore(float distance) {
    // Speed times range is a distance, so the range acts as a time of flight. Only the stretch
    // within reach counts, as earlier bullets fall short. With a reach of 20, a forward speed of 5
    // and a fire rate of 0.25, something 30 ahead allows 20 / 5 = 4 seconds, and 4 / 0.5 = 8
    // shots. The fire rate divides, so a smaller one means more shots.
    const float reach =
        PlayerDataController::GetBulletData().MoveSpeed * PlayerDataController::GetRange();
    const float seconds =
        std::min(distance, reach) / PlayerDataController::PlayerData().ForwardSpeed;
    return std::floor(seconds / (2.0f * PlayerDataController::GetFireRate()));
}

float ShotsToBreak(const Core::Obstacle::DestructibleBase& obstacle) {
    const float damage = PlayerDataController::GetDamage();
    if (const auto* rope = dynamic_cast<const Core::Obstacle::DestructibleRope*>(&obstacle)) {
        // Beads are counted one by one, so damage left over from one does not help with the next.
        // Five beads of 10 at a damage of 4.7 need 5 * ceil(10 / 4) = 15 shots.
        return static_cast<float>(rope->CreatedBeads.size()) *
               std::ceil(static_cast<float>(rope->DamageToPopBead) / std::floor(damage));
    }
    return std::ceil(obstacle.health / damage);
}

float WorthOfGate(const Core::Gate::IncrementalGate& gate, float shots) {
    const float gain =
        shots * PlayerDataController::GetDamage() * static_cast<float>(gate.ValueIncreaseAmount);
    // Shooting raises the gate no further than its maximum. A gate at -10 with a maximum of 50,
    // hit by 3 shots of damage 2 at 4 a point, gains 24 and ends at 14, so it is worth 8.4 for
    // fire rate and 5.6 otherwise.
    const float room = std::max(static_cast<float>(gate.MaxValue) - gate.CurrentValue, 0.0f);
    const float value = gate.CurrentValue + std::min(gain, room);
    // Range is of little use once it is enough.
    return value * (gate.GateType == Core::Gate::GateType::FireRate ? 0.6f : 0.4f);
}

std::optional<Prospect> Appraise(const Collider& thing, const Bounds& body) {
    const Bounds bounds = thing.WorldBounds();
    // Z is the way forward. What lies wholly behind the body, or begins beyond `kSight`, is left
    // out.
    if (bounds.Max.z < body.Min.z || bounds.Min.z > body.Max.z + kSight) {
        return {};
    }
    // Something that the body is already level with is at distance 0 and counts in full.
    const float distance = std::max(bounds.Min.z - body.Max.z, 0.0f);
    const auto within = [&](float margin, float worth) {
        return Prospect{bounds.Min.x - margin, bounds.Max.x + margin, distance, worth};
    };
    // The margins say how well the lane must line up. For a body 1 wide and a thing from x = 2 to
    // 3, shooting asks for 2.3 to 2.7, touching for 1.8 to 3.2, and the span to avoid is 1.25 to
    // 3.75.
    const float halfBody = body.Size().x / 2.0f;
    const auto toShoot = [&](float worth) { return within(-0.3f, worth); };
    const auto toTouch = [&](float worth) { return within(halfBody * 0.4f, worth); };
    const auto toAvoid = [&](float cost) { return within(halfBody + 0.25f, -cost); };

    if (thing.GetComponent<Core::Collectible::CollectibleBean>()) {
        return toTouch(1.0f);
    }
    if (const auto coin = thing.GetComponent<Core::Money::CollectibleMoney>()) {
        return toTouch(coin->IsBonusMoney ? 2.0f : 0.3f);
    }
    if (const auto painting = thing.GetComponent<Core::Table::BeadPainting>()) {
        return toShoot(10.0f + painting->MaxPrice * 0.2f);
    }
    if (const auto gate = thing.GetComponent<Core::Gate::IncrementalGate>()) {
        const float worth = WorthOfGate(*gate, ShotsBefore(distance));
        // A gate that the shots cannot lift above zero is a loss. `toAvoid` takes a positive cost,
        // hence the change of sign.
        return worth > 0.0f ? toShoot(worth) : toAvoid(-worth);
    }
    if (const auto obstacle = thing.GetComponent<Core::Obstacle::DestructibleBase>()) {
        const float needed = ShotsToBreak(*obstacle);
        // The cost rises with the missing shots but stays below `kCrashCost`: one missing costs
        // 15, nine cost 27. An obstacle that can be broken in time is a small prize instead, such
        // as 0.2 for one that needs 4 shots.
        const float missing = needed - ShotsBefore(distance);
        // Where every lane is blocked, the weakest obstacle is the one to try.
        return missing > 0.0f ? toAvoid(kCrashCost * missing / (missing + 1.0f))
                              : toShoot(1.0f / (needed + 1.0f));
    }
    // Obstacles that can be destroyed have returned above, so these cost the full crash.
    if (thing.GetComponent<Core::Obstacle::ObstacleBase>()) {
        return toAvoid(kCrashCost);
    }
    return {};
}

float WorthOfLane(const std::vector<Prospect>& prospects, float lane, float from) {
    // A small price on moving keeps the bot from dithering between equal lanes.
    float total = -0.03f * std::abs(lane - from);
    for (const Prospect& prospect : prospects) {
        const auto covers = [&](float x) { return x >= prospect.Left && x <= prospect.Right; };
        // A danger less than 2 units ahead also counts against the lanes beyond it, since the way
        // there leads across. With a span of 1 to 2 and the character at 0, lane 3 is crossed and
        // lane -1 is not. From inside the span nothing is crossed, so leaving it has no extra
        // cost.
        const bool isCrossed = prospect.Worth < 0.0f && prospect.Distance < 2.0f && !covers(from) &&
                               (from < prospect.Left) != (lane < prospect.Left);
        if (covers(lane) || isCrossed) {
            // Near things outweigh far ones: the full worth at distance 0, half at 8, a fifth at
            // 16.
            const float remoteness = prospect.Distance / 8.0f;
            total += prospect.Worth / (1.0f + remoteness * remoteness);
        }
    }
    return total;
}

float BestLane(const std::vector<Prospect>& prospects, float from) {
    const float edge = PlayerDataController::PlayerData().ClampPosition.x;
    // The present position is the one to beat, and a tie does not beat it, so the bot stays put
    // when nothing is better.
    float best = from;
    float bestWorth = WorthOfLane(prospects, from, from);
    for (int i = -kLanesEachSide; i <= kLanesEachSide; ++i) {
        const float lane = edge * static_cast<float>(i) / kLanesEachSide;
        if (const float worth = WorthOfLane(prospects, lane, from); worth > bestWorth) {
            best = lane;
            bestWorth = worth;
        }
    }
    return best;
}

}  // namespace

bool SkilledBot::BuyUpgrade(Finger& finger) {
    // Damage is what earns money, so the cheaper beads are only bought to keep up with it.
    const bool wantsBeads =
        PlayerDataController::BeadCountUpgradeLevel() <= PlayerDataController::DamageUpgradeLevel();
    // At most one button is clicked in a call. Returning true has the bot ask again at a later
    // look instead of starting the level.
    return finger.TryClick("DamageButton") || (wantsBeads && finger.TryClick("BeadCountButton"));
}

std::optional<float> SkilledBot::ChooseLane(const Character& character) {
    // A new character restarts the count at 0, which forces a survey and a plan at once. As 300 is
    // a multiple of 6, each survey is followed by a plan in the same call.
    frames_ = character.GetObjectId() == characterId_ ? frames_ + 1 : 0;
    characterId_ = character.GetObjectId();
    // The bonus area is still being built when the run begins.
    if (frames_ % kFramesBetweenSurveys == 0) {
        things_ = engine::SceneObject::FindAll<Collider>();
    }
    if (frames_ % kFramesBetweenPlans == 0) {
        const Bounds body = character.GetComponent<Collider>()->WorldBounds();
        std::vector<Prospect> prospects;
        for (const auto& thing : things_) {
            // The list may be up to 299 calls old, so things that have gone or been switched off
            // since are skipped here.
            if (!thing || !thing->IsActiveAndEnabled()) {
                continue;
            }
            if (const auto prospect = Appraise(*thing, body)) {
                prospects.push_back(*prospect);
            }
        }
        lane_ = BestLane(prospects, character.GetTransform().Position().x);
    }
    return lane_;
}

}  // namespace playtest
