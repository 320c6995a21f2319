/*
 * Tests how picked beads fill a table and how full or emptied tables give way to one another, each
 * with its pen. A stored level number decides which table the scene opens with and how many steps
 * are made. Tests then lay beads at the pen, remove beads or switch tables, often in the middle of
 * a carry or a change. Most end in one shared check that waits for rest and compares the scene
 * with the counts, so a new way to disturb the tables needs little more than the disturbance
 * itself.
 */
#include <limits>

#include "arena.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/table/level_up_handler.h"
#include "game/table/pen_physics_controller.h"

namespace Korvane::Pellora {
namespace {

using Core::Collectible::CollectibleBean;
using Core::LevelUpSystem::LevelUpHandler;
using Core::Table::PenController;
using Core::Table::PenPhysicsController;
using engine::Ref;
using support::IsNear;

class Tables : public Arena {
protected:
    static LevelUpHandler& Ladder() { return *Character().GetComponent<LevelUpHandler>(); }
    static int Places() { return static_cast<int>(Beads().TableBase->CollectiblePlaces().size()); }
    static int PerStep() { return Beads().TableBase->CollectiblePlacementCount; }

    /// The stored bead-count level that starts on `table` with `steps` steps made.
    static int LevelFor(int table, int steps) {
        // Level 1 is the first table with no steps made. If the first two tables took 3 and 4
        // steps, the third table with 2 steps made would be level 1 + 2 + 3 + 4 = 10.
        int level = 1 + steps;
        for (int i = 0; i < table; ++i) {
            level += Ladder().TableBeadCountsToUpgrade[i];
        }
        return level;
    }

    /// Opens `table` one step short of full, at rest.
    void OpenNearlyFull(int table) {
        // LevelFor() reads the step counts from the open scene, so one must be open before the
        // level can be worked out. Minus one step on the next table is one step short of full on
        // this one.
        Open();
        Open({{"data_upgrade_beadcount", LevelFor(table + 1, -1)}});
        runtime.Advance(1.0f);
    }

    /// Lays a bead within the pen's reach.
    Ref<CollectibleBean> LayBead() {
        const auto bead =
            engine::Assets::Load<engine::Template>("Prefabs/Track/Bead")->Instantiate();
        // The centre of the pen's own collider is sure to touch it, and the one step after it lets
        // the contact be noticed before the bead is returned.
        bead->GetTransform().SetPosition(Character()
                                             .GetComponentInChildren<PenPhysicsController>()
                                             ->GetComponent<engine::Collider>()
                                             ->WorldBounds()
                                             .Center());
        runtime.Step();
        return bead->GetComponent<CollectibleBean>();
    }

    /// Once all has come to rest, one table and one pen show, in their places, and the table shows
    /// exactly the beads that it counts.
    void ExpectToSettle() {
        runtime.Advance(3.0f);
        const auto shown = Character().GetComponentsInChildren<Core::Table::TableBase>();
        // Fails if a table that was given up is still there, and guards the call of front() below.
        ASSERT_THAT(shown, testing::ElementsAre(Beads().TableBase));
        const Core::Table::TableBase& table = *shown.front();
        EXPECT_EQ(&table, Ladder().Tables[Ladder().CurrentTableIndex()].Get());
        EXPECT_THAT(table.GetTransform().LocalPosition(), IsNear(table.StartingPoint()));
        EXPECT_THAT(table.GetTransform().LocalScale(), IsNear({1, 1, 1}));
        EXPECT_EQ(table.Collectibles().size(), Beads().CollectedCount());
        // A full table may stay only if it is the last one, as there is no other to move on to.
        EXPECT_TRUE(!table.IsFull() || Ladder().Tables.back() == &table);
        for (int i = 0; const auto& place : table.CollectiblePlaces()) {
            // Places must be filled from the first onwards without gaps, so the count alone tells
            // which of them show.
            EXPECT_EQ(place.Position->GetComponent<engine::MeshRenderer>()->IsActiveAndEnabled(),
                      i < Beads().CollectedCount())
                << "place " << i;
            ++i;
        }

        const auto pens = Character().GetComponentsInChildren<PenController>();
        ASSERT_EQ(pens.size(), 1);
        EXPECT_THAT(pens.front()->GetTransform().LocalPosition(),
                    IsNear(pens.front()->StartingPoint()));
        EXPECT_TRUE(Character().GetComponent<engine::Animator>()->Enabled());
        ExpectPoolIsWhole();
    }
};

TEST_F(Tables, StartWithWhatTheStoredUpgradeHasBought) {
    Open();
    const int last = static_cast<int>(Ladder().Tables.size()) - 1;
    const int lastSteps = Ladder().TableBeadCountsToUpgrade.back();
    // The level that would fill a table is the one that starts the next. Only the last table can
    // be stored as full, and levels beyond that, up to the largest int, must open the same way.
    const struct {
        int Level, Table, Steps;
    } cases[] = {{1, 0, 0},
                 {2, 0, 1},
                 {LevelFor(1, 0), 1, 0},
                 {LevelFor(2, 3), 2, 3},
                 {LevelFor(last, lastSteps - 1), last, lastSteps - 1},
                 {LevelFor(last, lastSteps), last, lastSteps},
                 {std::numeric_limits<int>::max(), last, lastSteps}};
    for (const auto& [level, table, steps] : cases) {
        SCOPED_TRACE(level);
        Open({{"data_upgrade_beadcount", level}});
        ExpectToSettle();
        EXPECT_EQ(Ladder().CurrentTableIndex(), table);
        // Two tables in a row share a pen: tables 0 and 1 use pen 0, tables 2 and 3 use pen 1.
        EXPECT_EQ(Ladder().CurrentPenIndex(), table / 2);
        EXPECT_EQ(Beads().CollectedCount(), steps * PerStep());
    }
}

TEST_F(Tables, EachHasAsManyPlacesAsItsUpgradeStepsFill) {
    Open();
    ASSERT_EQ(Ladder().Tables.size(), Ladder().TableBeadCountsToUpgrade.size());
    for (int table = 0; const int steps : Ladder().TableBeadCountsToUpgrade) {
        // Steps and places are set separately in the game's data, so each table is opened in turn
        // to compare them.
        Ladder().SwitchTable(table++);
        EXPECT_EQ(Places(), steps * PerStep()) << Beads().TableBase->GetSceneObject().Name();
    }
}

TEST_F(Tables, GetAStepForEveryBeadPickedHoweverCloseTogether) {
    Open();
    const auto first = LayBead();
    EXPECT_TRUE(first->Collected);
    // The animator is off while the pen carries a bead, and the step is counted only when the
    // carry ends. That is why the count is still 0 after 0.3 s.
    EXPECT_FALSE(Character().GetComponent<engine::Animator>()->Enabled());
    runtime.Advance(0.3f);
    EXPECT_EQ(Beads().CollectedCount(), 0);

    // The second pick cuts the first carry short: the first bead vanishes at once, yet its step
    // must not be lost.
    LayBead();
    EXPECT_FALSE(IsShown(*first));
    LayBead();
    ExpectToSettle();
    EXPECT_EQ(Beads().CollectedCount(), 3 * PerStep());
}

TEST_F(Tables, GiveWayToTheNextWhenFullAndToTheOneBeforeWhenEmpty) {
    OpenNearlyFull(1);
    LayBead();
    ASSERT_TRUE(runtime.StepUntil([] { return Ladder().CurrentTableIndex() == 2; }, 1.0f));
    EXPECT_EQ(InUse(Misc::PoolManager::kLevelUpVfx), 1);
    ExpectToSettle();
    EXPECT_EQ(Ladder().CurrentPenIndex(), 1);
    EXPECT_EQ(Beads().CollectedCount(), 0);

    LayBead();
    runtime.Advance(1.0f);
    // However many beads are to be removed, the fall ends one table down. That table comes back
    // one bead short of full, or it would give way upwards again.
    Beads().RemoveCollectibles(std::numeric_limits<int>::max());
    ExpectToSettle();
    EXPECT_EQ(Ladder().CurrentTableIndex(), 1);
    EXPECT_EQ(Ladder().CurrentPenIndex(), 0);
    EXPECT_EQ(Beads().CollectedCount(), Places() - 1);
}

TEST_F(Tables, StopAtTheFirstAndTheLast) {
    Open();
    Beads().RemoveCollectibles(3);
    EXPECT_EQ(Ladder().CurrentTableIndex(), 0);

    OpenNearlyFull(static_cast<int>(Ladder().Tables.size()) - 1);
    LayBead();
    runtime.Advance(1.0f);
    // The last table is full by now, so this bead must be refused and not merely left uncounted.
    const auto surplus = LayBead();
    ExpectToSettle();
    EXPECT_TRUE(Beads().IsFull());
    EXPECT_FALSE(surplus->Collected);
}

TEST_F(Tables, TakeABeadThatWaitedWhileThePenWasChangedJustOnce) {
    OpenNearlyFull(1);
    LayBead();
    ASSERT_TRUE(runtime.StepUntil([] { return Beads().IsFull(); }));
    // Lands the next bead in the middle of the change, when the old table is full and the new one
    // is not ready. It must be taken later, and for one step only.
    runtime.Advance(0.3f);
    const auto waiting = LayBead();
    EXPECT_FALSE(waiting->Collected);
    ExpectToSettle();
    EXPECT_EQ(Ladder().CurrentTableIndex(), 2);
    EXPECT_EQ(Beads().CollectedCount(), PerStep());
}

TEST_F(Tables, TakeTheBeadOfAPenThatIsPutAwayInMidCarry) {
    Open();
    LayBead();
    runtime.Advance(0.3f);
    // The carry is still under way, so its step has to count on the table that replaces the old
    // one.
    Ladder().SwitchTable(2);
    ExpectToSettle();
    EXPECT_EQ(Beads().CollectedCount(), PerStep());
    Ladder().SwitchTable(0);
    ExpectToSettle();
}

TEST_F(Tables, AreLeftAloneByAPenOfTheSceneBefore) {
    Open();
    LayBead();
    runtime.Advance(0.3f);
    // Reopens the scene while a carry is under way. A callback left over from the old pen would
    // show up as beads on the new table.
    Open();
    ExpectToSettle();
    EXPECT_EQ(Beads().CollectedCount(), 0);
}

TEST_F(Tables, CanBeFilledDirectlyButNotOverfilled) {
    Open();
    const int places = Places();
    // Five more than fit are asked for. The surplus is dropped at once, and the full table then
    // gives way as if it had been filled by picks.
    Beads().InitializeCollectibles(places + 5);
    EXPECT_EQ(Beads().GetCurrentTableCollectibles().size(), places);
    ExpectToSettle();
    EXPECT_EQ(Ladder().CurrentTableIndex(), 1);
}

TEST_F(Tables, SettleWhateverTheOrderOfPicksHitsAndChanges) {
    Open({{"data_upgrade_beadcount", 12}});
    // These are references, so the checks at the end read the final counts.
    const int& ups = Count<TavCoreEvents::OnTableLevelUp>();
    const int& downs = Count<TavCoreEvents::OnTableLevelDown>();
    engine::RandomGenerator random(5);
    // The fixed seed makes a failing round repeatable, and the loop stops there because later
    // rounds would only add noise.
    for (int round = 0; round < 200 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        std::vector<Ref<CollectibleBean>> laid;
        for (int actions = random.Range(2, 14); actions > 0; --actions) {
            const int choice = random.Range(0, 10);
            if (choice < 4) {
                laid.push_back(LayBead());
            } else if (choice < 7) {
                KorMessageBus::Publish<TavCoreEvents::OnBeadCountUpgraded>();
            } else if (choice < 9) {
                Beads().RemoveCollectibles(random.Range(1, 10));
            } else {
                Beads().RemoveCollectibles(Beads().CollectedCount());
            }
            // The first factor can be 0, which makes the whole product 0, so some actions follow
            // each other with no extra steps between them.
            runtime.Step(random.Range(0, 2) * random.Range(0, 45));
        }
        // A running character would leave behind the beads that it had no room for.
        for (const auto& bead : laid) {
            bead->DisableCollider();
        }
        ExpectToSettle();
    }
    // Proves that the random actions did change tables often, since the rounds could otherwise
    // pass without testing much.
    EXPECT_GT(ups, 10);
    EXPECT_GT(downs, 10);
}

}  // namespace
}  // namespace Korvane::Pellora
