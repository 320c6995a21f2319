/*
 * Tests what the character meets along the track: obstacles, gates, paintings, the bonus area at
 * the end, and the effects and coin icons that go with them. A typical test opens a scene, puts
 * one object in the character's way with a few fields overridden, then shoots it or runs into it
 * and lets time pass. Results are read from the object, the player's data, the level and the
 * object pools. Money and high scores outlast a touch, so those tests go on to win the level or
 * open the scene again.
 */
#include <limits>

#include "arena.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "game/economy/collectible_money.h"
#include "game/economy/money_pop_up_handler.h"
#include "game/effects/vfx_manager.h"
#include "game/finish/finish.h"
#include "game/finish/multiplier.h"
#include "game/gates/incremental_gate.h"
#include "game/misc/sound_manager.h"
#include "game/obstacles/destructible_beads.h"
#include "game/obstacles/destructible_rope.h"
#include "game/obstacles/destructible_stone.h"
#include "game/obstacles/obstacle_base.h"
#include "game/painting/bead_painting.h"
#include "game/player/player_data_controller.h"

namespace Korvane::Pellora {
namespace {

using Core::Finish::Finish;
using Core::Finish::Multiplier;
using Core::Gate::IncrementalGate;
using Core::Obstacle::DestructibleBeads;
using Core::Obstacle::DestructibleRope;
using Core::Obstacle::DestructibleStone;
using Core::Obstacle::ObstacleBase;
using Core::Table::BeadPainting;
using engine::Ref;
using engine::SceneObject;
using engine::Vec3;
using Misc::PoolManager;
using Player::PlayerDataController;
using support::IsNear;
using testing::ElementsAre;

using Obstacles = Arena;
using Gates = Arena;
using BonusArea = Arena;
using Effects = Arena;
using CoinFlights = Arena;

TEST_F(Obstacles, KnockBeadsOffAndPushTheCharacterBack) {
    Open({{"data_upgrade_beadcount", 5}});
    Beads().TableBase->CollectibleDropCount = 2;
    // Runs into the obstacle, then checks the loss of two beads and the push back to exactly the
    // given distance. The character returns to the start afterwards, so each obstacle is met under
    // the same conditions.
    const auto expectHit = [&](const engine::Component& obstacle, float push) {
        SCOPED_TRACE(obstacle.GetType().Name);
        const int beads = Beads().CollectedCount();
        RunInto(obstacle);
        // Taken away at once, so that it cannot be hit a second time while the character is still
        // being pushed.
        obstacle.GetSceneObject().SetActive(false);
        ASSERT_TRUE(
            runtime.StepUntil([&] { return Character().Position().z <= kTargetZ - push; }, 0.6f));
        EXPECT_FLOAT_EQ(Character().Position().z, kTargetZ - push);
        EXPECT_EQ(Beads().CollectedCount(), beads - 2);
        MoveCharacterTo({});
    };
    expectHit(*Put<DestructibleBeads>("Track/Stack"), 5.0f);
    expectHit(*Put<DestructibleRope>("Track/Rope"), 5.0f);
    expectHit(*Put<DestructibleStone>("Track/Stone"), 5.0f);
    expectHit(*Put<ObstacleBase>("Track/Spikes", R"("PlayerPushAmount": 7)"), 7.0f);
    // Four hits on ordinary obstacles must not end the level as a hit in the bonus area does.
    EXPECT_FALSE(CurrentLevel().IsSuccess);
}

TEST_F(Obstacles, ThatArePlainStopBullets) {
    Open();
    EXPECT_TRUE(Shoot(*Put<ObstacleBase>("Track/Spikes"), 1.0f)->IsUsed);
    EXPECT_EQ(InUse(PoolManager::kHitVfx), 1);
}

TEST_F(Obstacles, AStackLosesARowForEachQuarterOfItsHealth) {
    // The rows fit a quarter of the health, rounded down but at least 1, with four rows to start.
    // Health 10 gives 2, so the second, fourth, sixth and eighth hits of 1 each cost a row. Health
    // 3 gives 1, so two hits leave 3 and then 2. Health 100 gives 25, and hits of 30 leave 3, 2
    // and 1.
    const struct {
        const char* Fields;
        float Damage;
        /// After each hit but the one that breaks it.
        std::vector<int> RowsLeft;
    } cases[] = {
        {R"("health": 100)", 30.0f, {3, 2, 1}},
        {R"("health": 10)", 1.0f, {4, 3, 3, 2, 2, 1, 1, 0, 0}},
        {R"("health": 3)", 1.0f, {3, 2}},
        {R"("health": 100)", 1e30f, {}},
    };
    Open();
    for (const auto& [fields, damage, expected] : cases) {
        SCOPED_TRACE(fields);
        const auto stack = Put<DestructibleBeads>("Track/Stack", fields);
        std::vector<int> rowsLeft;
        // The first shot is fired before the test of the loop, so the shot that breaks the stack
        // is never recorded. The limit of 20 ends the loop if the stack does not break.
        for (Shoot(*stack, damage); !stack->IsDeath() && rowsLeft.size() < 20;
             Shoot(*stack, damage)) {
            rowsLeft.push_back(stack->LastRemovedRow + 1);
        }
        EXPECT_EQ(rowsLeft, expected);
        runtime.Advance(0.5f);
        EXPECT_FALSE(IsShown(*stack));
        EXPECT_FALSE(IsShown(*stack->healthUI));
        // What lay on top outlives the stack and has to come down to its resting height.
        EXPECT_TRUE(IsShown(*stack->ItemsOnTop.front()));
        EXPECT_FLOAT_EQ(stack->ItemsOnTop.front()->Position().y, 1.5f);
    }
}

TEST_F(Obstacles, AStackHitInQuickSuccessionKeepsItsShapeAndItsLabel) {
    Open();
    const auto stack = Put<DestructibleBeads>("Track/Stack", R"("health": 8)");
    // Rows go from the highest index down, so a bead of row 0 and the item on top both stay and
    // sink as rows vanish.
    const std::vector<Ref<engine::Transform>> falling = {stack->BeadList[0].Beads[0],
                                                         stack->ItemsOnTop[0]};
    const std::vector<Vec3> before = {falling[0]->Position(), falling[1]->Position()};
    const Vec3 label = stack->healthUI->GetTransform().Position();
    // The second hit comes while the first one's movements are still running. If those started
    // from the current pose instead of the resting one, scale and position would drift.
    Shoot(*stack, 2.0f);
    Shoot(*stack, 2.0f);
    runtime.Advance(1.0f);

    const Vec3 pushed(0, 0, 0.4f);
    EXPECT_THAT(stack->GetTransform().LocalScale(), IsNear({1, 1, 1}));
    EXPECT_THAT(stack->healthUI->GetTransform().Position(), IsNear(label + pushed));
    EXPECT_EQ(TextAt(*stack->healthUI), "4");
    for (std::size_t i = 0; i < falling.size(); ++i) {
        // Health 8 makes a quarter of 2, so 4 damage takes two rows. Both have sunk 1.25 in all,
        // and the two pushes add up to 0.4.
        EXPECT_THAT(falling[i]->Position(), IsNear(before[i] + pushed - Vec3(0, 1.25f, 0)));
    }
}

TEST_F(Obstacles, ARopeIsStrungFromTheMiddleOutwards) {
    Open();
    // The spacing is the length divided by the count: 8 / 4 = 2 and 10 / 5 = 2. An odd count has a
    // bead at 0, an even count starts half a spacing to each side. No beads at all is allowed.
    const std::pair<const char*, std::vector<float>> cases[] = {
        {R"("BeadCount": 4, "RopeLength": 8)", {1, -1, 3, -3}},
        {R"("BeadCount": 5, "RopeLength": 10)", {0, 2, -2, 4, -4}},
        {R"("BeadCount": 0)", {}},
    };
    for (const auto& [fields, expected] : cases) {
        std::vector<float> xs;
        for (const auto& bead : Put<DestructibleRope>("Track/Rope", fields)->CreatedBeads) {
            EXPECT_TRUE(IsShown(*bead));
            xs.push_back(bead->LocalPosition().x);
        }
        EXPECT_EQ(xs, expected) << fields;
    }
    // A count that cannot be met must fail loudly and name the value, not leave a shorter rope.
    EXPECT_THAT([&] { Put<DestructibleRope>("Track/Rope", R"("BeadCount": 99)"); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("BeadCount is 99")));
}

TEST_F(Obstacles, ARopeLosesItsNearestBeadsAndIsThenCut) {
    Open();
    const auto rope = Put<DestructibleRope>("Track/Rope", R"("BeadCount": 5)");
    // Given a label by hand, so that the end of the test can check that cutting the rope hides it.
    rope->healthUI = Put<HealthUI>("Track/HealthLabel");
    const auto middle = rope->CreatedBeads.front();
    // The first point of damage costs no bead. The second takes the middle one, which was created
    // first and so heads the list.
    Shoot(*rope, 1.0f);
    EXPECT_EQ(rope->CreatedBeads.size(), 5);
    Shoot(*rope, 1.0f);
    EXPECT_THAT(rope->CreatedBeads,
                testing::AllOf(testing::SizeIs(4), testing::Not(testing::Contains(middle))));

    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(Shoot(*rope, 50.0f)->IsUsed);
    }
    runtime.Advance(0.4f);
    // A rope that has been cut lets bullets pass, though its object stays visible. The animation
    // is held in its state with speed 0.
    EXPECT_FALSE(Shoot(*rope, 1.0f)->IsUsed);
    EXPECT_EQ(rope->RopeAnimator->CurrentState(), "Cut");
    EXPECT_EQ(rope->RopeAnimator->Speed, 0.0f);
    EXPECT_FALSE(IsShown(*rope->healthUI));
    EXPECT_TRUE(IsShown(*rope));
}

TEST_F(Obstacles, AStoneShattersAndDropsItsCoin) {
    Open();
    const auto stone = Put<DestructibleStone>("Track/Stone", R"("health": 2)");
    const auto piece = stone->Fractures.front();
    // The starting point is kept because the pieces fly off when the stone breaks, and they must
    // have gone more than one unit after half a second.
    const Vec3 start = piece->Position();
    Shoot(*stone, 2.0f);
    runtime.Advance(0.5f);
    EXPECT_FALSE(IsShown(*stone));
    EXPECT_TRUE(IsShown(*piece));
    EXPECT_GT(glm::distance(piece->Position(), start), 1.0f);
    EXPECT_THAT(stone->ItemsOnTop.front()->Position(), IsNear({0, 1, kTargetZ - 1}));
    runtime.Advance(1.0f);
    EXPECT_FALSE(IsShown(*piece));
}

TEST_F(Gates, AreShotUpToTheirMaximumAndChangeColourOnTheWay) {
    Open();
    // A shot of 1.5 with an increase of 2 adds 3, so the value runs -6, -3, 0, +3, 6. Zero still
    // counts as red. The maximum of 4 refuses further shots but does not cut the value back, which
    // is why it ends at 6.
    const auto gate = Put<IncrementalGate>(
        "Track/Gate",
        R"("GateType": "Range", "StartingValue": -6, "MaxValue": 4, "ValueIncreaseAmount": 2)");
    EXPECT_EQ(gate->GateUI->GateNameText->GetText(), "Range");
    for (const auto& [shown, isGreen] :
         {std::pair{"-6", false}, {"-3", false}, {"0", false}, {"+3", true}}) {
        EXPECT_EQ(gate->GateUI->ValueText->GetText(), shown);
        EXPECT_EQ(gate->GreenGate->ActiveSelf(), isGreen) << shown;
        EXPECT_EQ(gate->RedGate->ActiveSelf(), !isGreen) << shown;
        EXPECT_TRUE(Shoot(*gate, 1.5f)->IsUsed);
    }
    EXPECT_FALSE(Shoot(*gate, 1.5f)->IsUsed);
    EXPECT_EQ(gate->CurrentValue, 6.0f);

    RunInto(*gate);
    // A gate value of 6 adds 0.6 to the range, a tenth for each point.
    EXPECT_FLOAT_EQ(PlayerDataController::GetRange(), kRange + 0.6f);
}

TEST_F(Gates, CountOnceAndOnlyOneOfAPair) {
    Open();
    const auto left =
        Put<IncrementalGate>("Track/Gate", R"("GateType": "FireRate", "StartingValue": -5)");
    const auto right =
        Put<IncrementalGate>("Track/Gate", R"("GateType": "FireRate", "StartingValue": -5)");
    // The link goes both ways, so whichever gate is touched first can shut the other.
    left->NearIncrementalGate = right;
    right->NearIncrementalGate = left;
    RunInto(*left);
    MoveCharacterTo({});
    RunInto(*left);
    // A value of -5 makes the delay 0.05 s longer. Counting the pair twice, or the second touch
    // again, would make it at least 0.1 s.
    EXPECT_FLOAT_EQ(PlayerDataController::GetFireRate(), kFireDelay + 0.05f);
    // Either gate may be the one that counts, but not both and not neither.
    EXPECT_NE(left->IsCollected, right->IsCollected);

    const auto& effects = Pool().pools[PoolManager::kGateCollectVfx];
    const auto effect = SceneObject::Find(effects.objectTemplate->Root().Name());
    EXPECT_EQ(effect->GetComponent<engine::ParticleSystem>()->StartColor,
              left->NegativeParticleColor);
    runtime.Advance(0.3f);
    EXPECT_EQ(Character().GetComponent<engine::Animator>()->CurrentState(), "GateRed");
    EXPECT_FALSE(IsShown(*left) || IsShown(*right));
}

class Paintings : public Arena {
protected:
    /// A picture of 21 beads that is worth 100 when finished.
    Ref<BeadPainting> PutPainting(int percentage, int fillCount, bool isEndless) {
        // The beads come from the rows of the picture, three rows of seven here, so a template
        // with its own rows is written before it is put on the track.
        runtime.WriteAsset("Prefabs/Sketch", R"({"Template": "Prefabs/Track/Painting",
            "With": {"Rows": ["rrrrrrr", "rrrrrrr", "rrrrrrr"]}})");
        // The bool is formatted as true or false, which is what the JSON needs.
        return Put<BeadPainting>("Sketch", fmt::format(R"("MaxPrice": 100, "StartingPercentage": {},
            "BeadFillCount": {}, "CanIncreasePriceAfterMax": {})",
                                                       percentage, fillCount, isEndless));
    }

    static auto ShownBeads(const BeadPainting& painting) {
        // Counts enabled renderers, because the beads not yet painted are in the list as well.
        return std::ranges::count_if(painting.Beads(), [](const Ref<engine::Transform>& bead) {
            return bead->GetComponent<engine::MeshRenderer>()->Enabled();
        });
    }
};

TEST_F(Paintings, GainBeadsAndPriceWithEachWholePointOfDamage) {
    constexpr int kHighest = std::numeric_limits<int>::max();
    // A bead is worth 100 / 21, about 4.76. Starting at 30 percent shows 6 of the 21 beads, and
    // 0.9 damage is no whole point, so nothing changes. Damage 2.7 is 2 points of 3 beads each: 12
    // beads and 30 + 6 * 4.76 = 58.57, shown as 58. An endless picture goes on earning when full,
    // so 42 points make 200, and the price stops at the largest int.
    const struct {
        int Percentage, FillCount;
        bool IsEndless;
        float Damage;
        int Beads, Price;
    } cases[] = {
        {30, 3, false, 0.9f, 6, 30},
        {30, 3, false, 2.7f, 12, 58},
        {0, 1, false, 50.0f, 21, 100},
        {0, 1, true, 42.0f, 21, 200},
        {0, kHighest, true, 1e30f, 21, kHighest},
    };
    Open();
    for (const auto& [percentage, fillCount, isEndless, damage, beads, price] : cases) {
        SCOPED_TRACE(damage);
        const auto painting = PutPainting(percentage, fillCount, isEndless);
        EXPECT_TRUE(Shoot(*painting, damage)->IsUsed);
        runtime.Advance(1.0f);
        EXPECT_EQ(ShownBeads(*painting), beads);
        EXPECT_EQ(TextAt(*painting->PriceUI), fmt::format("<sprite name=CoinBead> {}", price));
        ExpectPoolIsWhole();
        // Put away so that the next picture is the only one in front of the bullet.
        painting->GetSceneObject().SetActive(false);
    }
}

TEST_F(Paintings, AreWorthTheirFullPriceWhenPaintedBeadByBeadAndCountOnce) {
    Open();
    const auto painting = PutPainting(0, 1, false);
    // Adding 4.76 cut to 4 for each bead would end at 84, so fractions must be kept until the
    // price is read.
    while (!painting->IsPaintedCompletely()) {
        painting->PaintBead();
    }
    RunInto(*painting);
    MoveCharacterTo({});
    RunInto(*painting);
    runtime.Advance(2.0f);
    EXPECT_FALSE(IsShown(*painting));
    // The touch pays into the level, not into the stored money, so this is still 0 before the win.
    EXPECT_EQ(Progress().Money(), 0);
    ExpectPoolIsWhole();
    Win();
    EXPECT_EQ(CurrentLevel().EndMoney(), 100);
}

TEST_F(Paintings, PaidAsTheirLabelReadsWhenTheCoinLandsThoughShotAfterTheTouch) {
    Open();
    const auto painting = PutPainting(0, 1, false);
    // Ten beads would pay 47. The shot after the touch adds two more, and 12 * 100 / 21 = 57.14 is
    // paid as 57, so the price is read when the coin lands and not at the touch.
    painting->PaintBeads(10);
    RunInto(*painting);
    EXPECT_TRUE(Shoot(*painting, 2.0f)->IsUsed);
    EXPECT_EQ(painting->LastPaintedIndex(), 12);
    MoveCharacterTo({});
    RunInto(*painting);
    runtime.Advance(2.0f);
    ExpectPoolIsWhole();
    Win();
    EXPECT_EQ(CurrentLevel().EndMoney(), 57) << "12 of 21 beads of a picture worth 100";
}

TEST_F(BonusArea, IsBuiltInFourPartsAndFreesTheUpgradesAfterTwo) {
    Open();
    // The checks fall at 0.5, 1, 1.5, 2 and 2.5 s and find 0 to 4 parts, one more each time. The
    // level counts as ready from the second part on.
    runtime.Advance(0.5f);
    for (int parts = 0; parts <= 4; ++parts) {
        EXPECT_EQ(The<Finish>().ObstaclesParent->ChildCount(), parts);
        EXPECT_EQ(CurrentLevel().IsLevelBeingCreated, parts < 2);
        runtime.Advance(0.5f);
    }
}

TEST_F(BonusArea, OpensAtTheLineAndEndsTheLevelAtARowWhichTheMarkerThenShows) {
    Open();
    AwaitBonusArea();
    EXPECT_FALSE(IsShown(*The<Finish>().HighScoreTemplate));
    RunInto(The<Finish>());
    EXPECT_TRUE(CurrentLevel().IsFinishReached);
    EXPECT_FALSE(The<Finish>().BulletKeeper->ActiveSelf());

    const int& successes = Count<TavLevelEvents::OnSuccess>();
    const auto stacks = The<Finish>().GetComponentsInChildren<DestructibleBeads>();
    // Kept as a plain number, because the stack is gone once the scene has been opened again.
    const float reached = stacks.back()->GetTransform().Position().z;
    RunInto(*stacks.back());
    const int score = Progress().HighScore();
    EXPECT_EQ(InUse(PoolManager::kConfettiVfx), 2);
    runtime.Advance(1.0f);
    // The level is already won, so another stack may neither report a second success nor change
    // the score.
    RunInto(*stacks.front());
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(Progress().HighScore(), score);

    // The score has to survive a new scene, where the marker now stands at the row that ended the
    // last run.
    Open();
    AwaitBonusArea();
    EXPECT_TRUE(IsShown(*The<Finish>().HighScoreTemplate));
    EXPECT_FLOAT_EQ(The<Finish>().HighScoreTemplate->Position().z, reached);
}

TEST_F(BonusArea, ScoresByWholeRows) {
    // The scores fit rows 12 apart, counted from 1: 47.9 / 12 gives 3 whole rows and so 4, while
    // 48 / 12 gives 4 and so 5. A place before the start still scores 1.
    for (const auto& [z, score] : {std::pair{-5.0f, 1}, {47.9f, 4}, {48.0f, 5}}) {
        // Clears the score of the round before, which would otherwise still count as the best.
        Open({{"data_high_score", 0}});
        const auto stack = Put<DestructibleBeads>("Track/Stack", R"("IsBonusObstacle": true)");
        const auto row = SceneObject::Create();
        row->GetTransform().SetPosition({0, 0, z});
        stack->GetTransform().SetParent(&row->GetTransform());
        RunInto(*stack);
        EXPECT_EQ(Progress().HighScore(), score) << z;
    }
}

TEST_F(BonusArea, StonesEmptyTheTableAndWinOnce) {
    Open({{"data_upgrade_beadcount", 3}});
    const int& successes = Count<TavLevelEvents::OnSuccess>();
    // Two bonus stones are on the track but just one success may be reported, and the table must
    // lose all its beads rather than the usual few.
    Put<DestructibleStone>("Track/Stone", R"("IsBonusObstacle": true)");
    RunInto(*Put<DestructibleStone>("Track/Stone", R"("IsBonusObstacle": true)"));
    EXPECT_EQ(Beads().CollectedCount(), 0);
    EXPECT_EQ(successes, 1);
}

TEST_F(BonusArea, PlatesCountUpAndTheLastOneFlashes) {
    Open();
    const auto first = Put<Multiplier>("Finish/Plate", R"("MultiplierValue": 7)");
    RunInto(*first);
    const auto second = Put<Multiplier>("Finish/Plate");
    EXPECT_EQ(first->Text->GetText(), "X7");
    EXPECT_EQ(second->CollectedCountOnFinish, 2);

    for (const auto& plate : {first, second}) {
        // Each plate gets its own material, so a flash on one cannot colour the other.
        plate->MeshRenderer->InstanceMaterial()->Color = engine::kBlue;
        plate->OnGameOverEvent(true);
    }
    // Both plates hear of the end, but only the one collected last turns white. After another 2.5
    // s it is back to its own colour.
    runtime.Advance(2.0f);
    EXPECT_EQ(first->MeshRenderer->SharedMaterial()->Color, engine::kBlue);
    EXPECT_EQ(second->MeshRenderer->SharedMaterial()->Color, engine::kWhite);
    runtime.Advance(2.5f);
    EXPECT_EQ(second->MeshRenderer->SharedMaterial()->Color, engine::kBlue);
}

TEST_F(Effects, ComeFromTheirOwnQueuesAndGoBackThere) {
    Open();
    const Core::Particle::VfxManager& effects = *Singleton::Instance()->VfxManager();
    engine::Transform& point = SceneObject::Create()->GetTransform();
    // Each creator is paired with the queue it must draw from, so an effect taken from another
    // queue leaves its own at 0 in use.
    const std::pair<PoolManager::ObjectType, std::function<void()>> cases[] = {
        {PoolManager::kHitVfx, [&] { effects.CreateHitVfx({}); }},
        {PoolManager::kCoinCollectVfx, [&] { effects.CreateCoinCollectVfx({}); }},
        {PoolManager::kGateCollectVfx, [&] { effects.CreateGateCollectVfx({}, engine::kRed); }},
        {PoolManager::kConfettiVfx, [&] { effects.CreateFinishConfettiVfx({}, {}); }},
        {PoolManager::kDamageUpgradeVfx, [&] { effects.CreateDamageUpgradeVfx(point); }},
        {PoolManager::kBeadCountUpgradeVfx, [&] { effects.CreateBeadCountUpgradeVfx(point); }},
        {PoolManager::kLevelUpVfx, [&] { effects.CreateLevelUpVfx(point); }},
    };
    for (const auto& [type, create] : cases) {
        create();
        EXPECT_GT(InUse(type), 0) << type;
    }
    // The last three effects are attached to the point they are given, the others are not.
    EXPECT_EQ(point.ChildCount(), 3);
    // Long enough for all the effects to finish and go back, the looser ones included.
    runtime.Advance(8.0f);
    ExpectPoolIsWhole();
}

TEST_F(CoinFlights, CallBackOnceJustBeforeTheLastIconArrives) {
    Open();
    // Each icon waits 0.08 to 0.12 s on top of two legs of 0.35 to 0.45 s, then flies 0.3 s.
    const struct {
        int Count;
        // One icon takes from 0.08 + 2 * 0.35 + 0.3 = 1.08 s to 0.12 + 2 * 0.45 + 0.3 = 1.32 s.
        // The call comes 0.1 s before it arrives, so between 0.98 and 1.22 s. With no icons there
        // is still a call, after a fixed 1.25 s.
        double Earliest, Latest;
    } cases[] = {{0, 1.25, 1.25}, {1, 0.98, 1.22}, {10, 0.98, 1.22}};
    for (const auto& [count, earliest, latest] : cases) {
        SCOPED_TRACE(count);
        int calls = 0;
        const double start = engine::Time::Now();
        double calledAfter = 0.0;
        Singleton::Instance()->MoneyPopUpHandler->ShowMoneyPopUp(count, {540, 960, 0}, [&] {
            ++calls;
            calledAfter = engine::Time::Now() - start;
        });
        EXPECT_EQ(InUse(PoolManager::kMoneyPopUp), count);
        // Longer than the slowest flight of 1.32 s, so every icon must be back in the pool.
        runtime.Advance(1.4f);
        EXPECT_EQ(calls, 1);
        // Time moves in whole steps, so the call may fall one step to either side of the limits.
        EXPECT_GE(calledAfter, earliest - engine::Time::kStep);
        EXPECT_LE(calledAfter, latest + engine::Time::kStep);
        ExpectPoolIsWhole();
    }
}

TEST_F(Effects, SoundOnlyWhileTheSwitchIsExactlyOne) {
    // The value 2 shows that the switch is compared with 1 and not merely tested for being other
    // than 0.
    for (const int setting : {0, 1, 2}) {
        Open({{"data_sound_setting", setting}});
        const auto coin = Put<Core::Money::CollectibleMoney>("Track/Coin");
        RunInto(*coin);
        EXPECT_EQ(coin->GetComponent<engine::AudioSource>()->IsPlaying(), setting == 1) << setting;
    }
}

}  // namespace
}  // namespace Korvane::Pellora
