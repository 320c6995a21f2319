/*
 * Checks the fire simulation from the threaded spreader up to a whole burning house. The first
 * fixture drives a spreader directly: ticks ask for sweeps, changes to the grid go through the
 * spreader, and results are read from the shared grid once no sweep is running. The second writes
 * a small scene with a creator, lets it load or extract its grid, then observes files, particles,
 * sound, materials, damage and gizmos. Since sweeps and extraction run on real threads, tests wait
 * for them to deliver instead of counting frames.
 */
#include <gmock/gmock.h>

#include "core/messaging/kor_message_bus.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/gizmos.h"
#include "engine/serialization/json_serializer.h"
#include "simulation/fire/kor_fire_extinguish.h"
#include "simulation/fire/kor_fire_start_position_setters.h"
#include "simulation/fire/kor_fire_testers.h"
#include "simulation/fire/kor_grid_info_gizmos_drawer.h"
#include "simulation/register_types.h"
#include "support/fire_grids.h"
#include "support/test_runtime.h"

namespace Korvane::Engine::Systems::FireSystem {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vec3;
using Model::Cell;
using Model::KorGridInfo;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class FireSpreaderThreads : public testing::Test {
protected:
    FireSpreaderThreads() { spreader_.Start(); }

    // The elapsed time passed here is large enough for a single tick to ask for a sweep.
    void Tick() { spreader_.Update({}, 1000); }
    void Finish() {
        // A failed assertion leaves this function but not the calling test.
        ASSERT_TRUE(runtime_.StepUntilThreadsDeliver([&] { return !spreader_.IsSweeping(); }));
    }
    void SetHitPoints(int cell, float hitPoints) {
        // The cell and value are captured by copy, so the change stays valid if it is applied
        // after this call has returned.
        spreader_.Change([=](KorGridInfo& grid) { grid.HitPoint[cell] = hitPoints; });
    }

    support::TestRuntime runtime_;
    // Declared before the spreader, which is built from it. Members are destroyed in reverse
    // order, so the spreader goes first, while the grid and the runtime still exist.
    std::shared_ptr<KorGridInfo> grid_ = std::make_shared<KorGridInfo>(support::ColdGrid(Cell(24)));
    KorFireSpreader spreader_{grid_};
};

TEST_F(FireSpreaderThreads, TicksDuringASweepAddUpToOneMore) {
    SetHitPoints(0, -25);
    // The first tick starts a sweep and the other three fall into it. They are merged into one
    // further sweep, so cell 0 emits smoke twice, not four times.
    for (int i = 0; i < 4; ++i) {
        Tick();
    }
    Finish();
    EXPECT_EQ(grid_->Smoke[0], 2 * KorFireSpreader::EmitAmount);
}

TEST_F(FireSpreaderThreads, NeitherASweepNorAChangeMadeDuringItIsLost) {
    constexpr int kFar = 5000;
    // Cell 1 is hot and wears down cell 0 beside it, while the far cell is out of reach and shows
    // the changes alone.
    SetHitPoints(1, 0);
    SetHitPoints(kFar, 10);
    for (int round = 1; round <= 20; ++round) {
        Tick();
        // Made while the sweep works, so a sweep that wrote back the values it started from would
        // lose the 100, and a change that overwrote the sweep's result would lose the wear.
        spreader_.Change([](KorGridInfo& grid) {
            grid.HitPoint[0] += 100;
            grid.HitPoint[kFar] += 1;
        });
        Finish();
        // Life starts at 100 and falls by as much as the hit points do. After round 1 with a wear
        // of 0.5, for example, cell 0 must hold 50 + 100 - 0.5 = 149.5.
        const float wear = 100 - grid_->LifeTime[0];
        EXPECT_NEAR(grid_->HitPoint[0], static_cast<float>(50 + 100 * round) - wear, 0.01f);
        EXPECT_EQ(grid_->HitPoint[kFar], static_cast<float>(10 + round));
    }
    // Without this the sums above would also hold if no sweep had ever touched the cell.
    EXPECT_LT(grid_->LifeTime[0], 95);
}

TEST_F(FireSpreaderThreads, AFireIsOutOnlyOnceAWholeSweepHasFoundNothingHot) {
    const int last = grid_->CellCount() - 1;
    EXPECT_TRUE(spreader_.IsFireExtinguished());
    Tick();
    // Lit during a sweep that began with a cold grid. The fire must count as burning at once, and
    // the end of that sweep must not declare it out.
    SetHitPoints(last, -25);
    EXPECT_FALSE(spreader_.IsFireExtinguished());
    Finish();
    EXPECT_FALSE(spreader_.IsFireExtinguished());

    Tick();
    // Cooled while a sweep is under way. That sweep began with a hot cell, so it cannot prove the
    // fire out; it takes the next one, which finds the whole grid cold.
    SetHitPoints(last, 50);
    Finish();
    EXPECT_FALSE(spreader_.IsFireExtinguished());
    Tick();
    Finish();
    EXPECT_TRUE(spreader_.IsFireExtinguished());
}

TEST_F(FireSpreaderThreads, StoppingEndsAWaitingWorkerAndABusyOne) {
    SetHitPoints(0, -25);
    // The first stop meets a worker waiting for work, the second one that has just been given a
    // sweep. The tick after it must not start anything, and smoke staying at 0 shows that the
    // interrupted sweep delivered nothing.
    spreader_.Stop();
    spreader_.Start();
    Tick();
    spreader_.Stop();
    Tick();
    runtime_.Step(5);
    EXPECT_FALSE(spreader_.IsRunning() || spreader_.IsSweeping());
    EXPECT_THAT(grid_->Smoke, Each(0));
}

class FireCreatorThreads : public testing::Test {
protected:
    /// A creator at (10, 0, 0) over one block, which reaches from 0 to 2 on each axis of its grid.
    void Place(std::string_view settings, std::string_view components = "") {
        // The components text is placed right after the creator's own entry, so it must begin with
        // a comma unless it is empty. The second material is transparent so that a test can tell
        // which materials take part in charring.
        runtime_.WriteAsset("Scenes/Yard", fmt::format(R"({{"Children": [{{
            "Name": "Fire", "Position": [10, 0, 0],
            "Components": {{"KorFireCreator": {{{}}} {}}},
            "Children": [{{"Name": "Block", "Position": 1, "Components": {{
                "MeshFilter": {{"Mesh": {{"Size": 2}}}},
                "MeshRenderer": {{"Materials": [{{"Color": "#ff0000", "TextureScale": 3}},
                                                {{"IsTransparent": true}}]}}}}}}]}}]}})",
                                                       settings, components));
        // The asset is written first and the runtime relaunched before loading, so each call
        // starts a new session with the files of the previous one still in place.
        runtime_.Relaunch();
        runtime_.LoadScene("Scenes/Yard");
        creator_ = SceneObject::FindFirst<KorFireCreator>();
    }

    /// With a shipped grid of unit cells, and a spread too slow to interfere.
    void StartOn(const KorGridInfo& grid, std::string_view components = "") {
        // The grid is stored under the name of the scene, which is how the creator finds it. The
        // wait of 1.1 covers the creator's delay before it loads.
        runtime_.WriteAsset("Data/GridInfos/Yard", engine::JsonSerializer::Serialize(grid));
        Place(R"("spreadInterval": 3600000)", components);
        runtime_.Advance(1.1f);
        ASSERT_TRUE(creator_->Grid());
    }

    /// Game time stands still meanwhile.
    void AwaitExtraction() {
        runtime_.Advance(1.1f);
        // Waiting for the thread takes an unknown number of frames. With the scale at 0 they do
        // not add game time, so nothing that depends on it runs ahead before the test looks.
        engine::Time::SetScale(0);
        ASSERT_TRUE(runtime_.StepUntilThreadsDeliver([&] { return creator_->Grid() != nullptr; }));
        engine::Time::SetScale(1);
    }

    static std::size_t ParticleCount(std::string_view path) {
        return SceneObject::Find(path)->GetComponent<engine::ParticleSystem>()->Particles().size();
    }

    static constexpr const char* kPersistent = R"("dataPath": "PersistentDataPath")";
    static constexpr const char* kSetter = R"(, "KorNearestColliderFireStartPositionSetter": {})";

    support::TestRuntime runtime_{RegisterSimulationTypes};
    // Needs the runtime's data directory, so it must be declared after the runtime.
    std::filesystem::path file_ = runtime_.DataDirectory() / "Data/GridInfos/Yard.json";
    Ref<KorFireCreator> creator_;
};

TEST_F(FireCreatorThreads, ExtractsItsGridOnceAndReadsItFromThenOn) {
    Place(kPersistent, kSetter);
    int announcements = 0;
    const auto listening = creator_->OnGridCreated().Subscribe([&] { ++announcements; });
    // There is no grid yet, so the request is dropped without harm, and the queries answer as for
    // a fire that is out.
    creator_->StartFireAtWorldPosition({10, 0, 0}, 1);
    EXPECT_TRUE(creator_->IsFireExtinguished());
    EXPECT_EQ(creator_->GetDamage({10, 0, 0}), 0);

    AwaitExtraction();
    runtime_.Step(2);
    EXPECT_EQ(announcements, 1);
    EXPECT_FALSE(creator_->IsFireExtinguished());
    EXPECT_EQ(creator_->Grid()->CellCount(), 4 * 4 * 4);
    // Eight of the 64 cells have been lit, each at -25; a cold cell holds 50.
    EXPECT_EQ(std::ranges::count(creator_->Grid()->HitPoint, -25.0f), 8);
    EXPECT_TRUE(creator_->Grid()->IsInsideTheGrid({11, 1, 1}));

    auto stored =
        engine::JsonSerializer::Deserialize<KorGridInfo>(support::ReadFile(file_)).value();
    // What is stored is the cold grid from before the lighting, so a later session does not begin
    // with a fire already burning.
    EXPECT_THAT(stored.HitPoint, Each(50));
    // An altered resolution serves as a mark: finding 7 again proves that the file was read and no
    // new grid extracted. Without a start position setter the second session also lights nothing.
    stored.Resolution = 7;
    support::WriteFile(file_, engine::JsonSerializer::Serialize(stored));
    Place(kPersistent);
    runtime_.Advance(1.1f);
    ASSERT_TRUE(creator_->Grid());
    EXPECT_EQ(creator_->Grid()->Resolution, 7);
    EXPECT_FALSE(creator_->Grid()->IsFireStarted);
}

TEST_F(FireCreatorThreads, AStoredGridThatIsBadOrForOtherMeshesIsReplaced) {
    KorGridInfo foreign = support::ColdGrid(Cell(2));
    // Refers to a mesh that the block does not have, so the file is readable but belongs to other
    // meshes. The empty object covers content that is no usable grid.
    foreign.MeshToNodeMapping[1] = {0};
    for (const std::string& text :
         {engine::JsonSerializer::Serialize(foreign), std::string("{}")}) {
        support::WriteFile(file_, text);
        Place(kPersistent);
        AwaitExtraction();
        runtime_.Advance(1);
        // Taking the errors also clears them, so the second pass must report its own. A length of
        // 4 in the file shows that the block's grid has replaced the foreign one of length 2.
        EXPECT_THAT(runtime_.TakeErrors(), ElementsAre(HasSubstr("Yard.json")));
        EXPECT_THAT(support::ReadFile(file_), HasSubstr(R"("XLength":4)"));
    }
}

TEST_F(FireCreatorThreads, AGridThatCannotBeKeptStillBurns) {
    // A file where the grid's folder should be.
    support::WriteFile(runtime_.DataDirectory() / "Data", "");
    Place(kPersistent, kSetter);
    AwaitExtraction();
    EXPECT_THAT(runtime_.TakeErrors(), ElementsAre(HasSubstr("cannot be kept")));
    EXPECT_FALSE(creator_->IsFireExtinguished());
    EXPECT_EQ(std::ranges::count(creator_->Grid()->HitPoint, -25.0f), 8);
}

TEST_F(FireCreatorThreads, AnExtractionThatOutlivesItsCreatorDoesNothing) {
    Place(kPersistent);
    // The effect object appears once the creator has begun its work, so the creator is destroyed
    // with its extraction under way.
    ASSERT_TRUE(runtime_.StepUntil([] { return bool(SceneObject::Find("Fire/FireEffect")); }));
    engine::DestroyImmediate(creator_);

    // A later one in another scene, so that there is something to wait for.
    runtime_.WriteAsset("Scenes/Field", R"({"Template": "Scenes/Yard"})");
    // Has the same content but another scene name, so its grid goes to a file of its own. By the
    // time it is ready the earlier extraction has had time to finish, and the absence of Yard.json
    // means something.
    runtime_.LoadScene("Scenes/Field");
    creator_ = SceneObject::FindFirst<KorFireCreator>();
    AwaitExtraction();
    EXPECT_FALSE(std::filesystem::exists(file_));
}

TEST_F(FireCreatorThreads, DamageFallsWithDistanceAndHitsOnTheBusCool) {
    StartOn(support::ColdGrid(Cell(3)));
    // The turn makes sure that world positions are converted with the creator's rotation and not
    // just its offset.
    creator_->GetTransform().SetLocalEulerAngles({0, 90, 0});
    creator_->StartFireAtWorldPosition({12, 0, 0}, 0);
    // The burning cell deals 25, and 5 is left at a distance of 4. That fits a loss of 5 per unit
    // of distance, which leaves nothing at 6.
    EXPECT_FLOAT_EQ(creator_->GetDamage({12, 0, 0}), 25);
    EXPECT_FLOAT_EQ(creator_->GetDamage({12, 4, 0}), 5);
    EXPECT_EQ(creator_->GetDamage({12, 6, 0}), 0);

    runtime_.Spawn(R"({"Position": [12, 4, 0], "Components": {"KorFireDamageTester": {}}})");
    runtime_.Step();
    EXPECT_THAT(runtime_.TakeLog(engine::LogLevel::Info), ElementsAre("Damage: 5"));

    Reactive::KorMessageBus::Publish(
        Extinguish::Events::KorFireExtinguishHitEvent{.Strength = 2, .Position = {12, 0, 0}});
    // A hit of strength 2 takes 0.3 off the damage, as it raises the hit points of the burning
    // cell from -25 to -24.7.
    EXPECT_FLOAT_EQ(creator_->GetDamage({12, 0, 0}), 24.7f);
    creator_->StopFire();
    EXPECT_THAT(creator_->Grid()->HitPoint, Each(50));
}

TEST_F(FireCreatorThreads, ShowsFlamesSmokeAndCharringUntilItIsDisabled) {
    // Cell 0 is made non-flammable, so it must show no flame although it is as hot as cells 1 and
    // 2.
    KorGridInfo grid = support::ColdGrid(Cell(3), [](int cell) { return cell != 0; });
    grid.HitPoint[0] = grid.HitPoint[1] = grid.HitPoint[2] = 0;
    grid.BorderEmit[3] = true;
    grid.Smoke[4] = 1.1f;
    grid.Smoke[5] = 1.0f;
    grid.MeshBurnAmount[0] = 0.5f;
    StartOn(grid);

    EXPECT_EQ(ParticleCount("Fire/FireEffect"), 2U);
    EXPECT_EQ(ParticleCount("Fire/FireEffect/Smoke"), 2U);
    EXPECT_EQ(ParticleCount("SmokeEffect"), 1U);
    // The border flags are cleared once they have been handled, so one flag does not set off its
    // effect again in the next frame.
    EXPECT_THAT(creator_->Grid()->BorderEmit, Each(false));

    const auto materials = SceneObject::FindFirst<engine::MeshRenderer>()->SharedMaterials();
    // Charring reaches the opaque material and keeps its colour and texture scale. The transparent
    // one must not even gain the property.
    EXPECT_EQ(materials[0]->BurnAmount(), 0.5f);
    EXPECT_EQ(materials[0]->Color, engine::kRed);
    EXPECT_EQ(materials[0]->TextureScale, engine::Vec2(3));
    EXPECT_FALSE(materials[1]->HasProperty("_BurnAmount"));

    // Enabling again must not bring the display back: the grid still has hot cells, but after 5
    // units of time the old particles have died and no new ones have come.
    creator_->SetEnabled(false);
    creator_->SetEnabled(true);
    runtime_.Advance(5);
    EXPECT_EQ(ParticleCount("Fire/FireEffect") + ParticleCount("Fire/FireEffect/Smoke"), 0U);
}

TEST_F(FireCreatorThreads, TheSoundFollowsTheFlames) {
    KorGridInfo grid = support::ColdGrid({4, 5, 5});
    std::ranges::fill(grid.HitPoint, -1.0f);
    StartOn(grid, kSetter);
    const auto sound = SceneObject::FindFirst<engine::AudioSource>();
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_FLOAT_EQ(sound->Volume, 0.7f);
    EXPECT_FLOAT_EQ(sound->Pitch, 1.1f);
    // The sound sits at the mean of the burning cells. Indices 0 to 3 average 1.5 in x, added to
    // the creator's 10, and 0 to 4 average 2 in y and z.
    EXPECT_EQ(sound->GetTransform().Position(), Vec3(11.5f, 2, 2));

    creator_->StopFire();
    runtime_.Advance(1);
    EXPECT_FALSE(sound->IsPlaying());
}

TEST_F(FireCreatorThreads, BurnsOnWithoutItsTemplatesButNotWithoutAMesh) {
    // A material cannot be used as an object template, so both lookups fail. The replaced assets
    // outlast the relaunch in the second half, where the FireAudio error comes up again.
    runtime_.WriteAsset("FireSystem/Prefabs/FireAudio", R"({"Type": "Material"})");
    runtime_.WriteAsset("FireSystem/Prefabs/FireEffect", R"({"Type": "Material"})");
    StartOn(support::ColdGrid(Cell(3)), kSetter);
    runtime_.Advance(2);
    EXPECT_FALSE(creator_->IsFireExtinguished());
    // The second message is matched in full, including its spelling and the space at its end.
    EXPECT_THAT(runtime_.TakeErrors(),
                ElementsAre(HasSubstr("FireAudio"), "Could not found fire effect prefab "));

    Place("");
    // Hidden before the creator's delay has run out, so its search for renderers finds none.
    SceneObject::Find("Fire/Block")->SetActive(false);
    runtime_.Advance(2);
    EXPECT_THAT(runtime_.TakeErrors(),
                ElementsAre(HasSubstr("FireAudio"), HasSubstr("can't find meshRenderers")));
}

TEST_F(FireCreatorThreads, StartPositionsAreOnTheThingThatBurns) {
    const auto nearest = runtime_.Add<Initialization::KorNearestColliderFireStartPositionSetter>();
    nearest->Execute();
    EXPECT_EQ(runtime_.TakeWarnings().size(), 1U);
    runtime_.Spawn(R"({"Position": [-9, 0, 0], "Components": {"BoxCollider": {}}})");
    runtime_.Spawn(R"({"Position": [3.5, 0, 0], "Components": {"BoxCollider": {}}})");
    nearest->Execute();
    // The unit box at 3.5 begins at x = 3. The result is the nearest point on that collider, not
    // its centre, and the box at -9 is farther away.
    EXPECT_EQ(nearest->FireStartPosition(), Vec3(3, 0, 0));

    Place("", R"(, "KorRandomMeshFilterFireStartPositionSetter": {})");
    const auto corner = creator_->GetComponent<Initialization::IKorFireStartPositionSetter>();
    corner->Execute();
    // The block is centred at (11, 1, 1) and reaches 1 to each side, so an offset of 1 on all axes
    // holds for any of its eight corners, whichever is picked.
    EXPECT_EQ(glm::abs(corner->FireStartPosition() - Vec3(11, 1, 1)), Vec3(1));
}

TEST_F(FireCreatorThreads, ControlClicksLightAndCoolWhatIsUnderThePointer) {
    StartOn(support::ColdGrid(Cell(3)), R"(, "KorFireCreatorTester": {"isEnabled": true})");
    runtime_.Spawn(R"({"Position": [11, 1, -9], "Components": {"Camera": {}}})");
    // Sends a press and release through the input queue, lets three frames handle them, and
    // returns the hit points of the cell behind the wall point: (1.1, 1.2, 0) from the creator
    // falls into cell (1, 1, 0).
    const auto click = [&](engine::PointerButton button, const Vec3& at) {
        engine::Input::QueuePointerMove(engine::Camera::Main()->WorldToScreenPoint(at));
        engine::Input::QueuePointerButton(button, true);
        engine::Input::QueuePointerButton(button, false);
        runtime_.Step(3);
        return creator_->Grid()->HitPoint[creator_->Grid()->IndexOf(1, 1, 0)];
    };
    const Vec3 wall(11.1f, 1.2f, 0);

    EXPECT_EQ(click(engine::PointerButton::Primary, wall), 50);
    // The key stays down for the remaining clicks. A click above the block hits nothing, the
    // primary button lights the cell to -25, and the secondary one adds 50, which gives 25.
    engine::Input::QueueKey(engine::Key::LeftControl, true);
    EXPECT_EQ(click(engine::PointerButton::Primary, {11, 5, 0}), 50);
    EXPECT_EQ(click(engine::PointerButton::Primary, wall), -25);
    EXPECT_EQ(click(engine::PointerButton::Secondary, wall), 25);
}

TEST_F(FireCreatorThreads, TheGizmoDrawerShowsTheFirstModeThatIsOn) {
    KorGridInfo grid = support::ColdGrid({4, 3, 3}, [](int cell) { return cell < 4; });
    grid.HitPoint[0] = -15;
    StartOn(grid, R"(, "KorGridInfoGizmosDrawer": {})");
    const auto drawer = creator_->GetComponent<Gizmos::KorGridInfoGizmosDrawer>();
    using Tally = std::map<std::string, int>;
    const auto drawn = [](engine::GizmoKind kind) {
        Tally tally;
        for (const engine::Gizmo& gizmo : engine::Gizmos::Collect(true)) {
            if (gizmo.Kind == kind) {
                ++tally[gizmo.Color.ToHtmlRgb()];
            }
        }
        return tally;
    };
    EXPECT_THAT(drawn(engine::GizmoKind::WireBox), IsEmpty());

    // The modes are never switched off again below, so each added one must outrank those before
    // it. The hot cell sits in a corner of the grid and has 2 * 2 * 2 - 1 = 7 neighbours, the
    // number of yellow boxes.
    drawer->IsDrawSpreadMap = drawer->IsDrawAllSpreadMap = true;
    EXPECT_EQ(drawn(engine::GizmoKind::Box), (Tally{{"FF7602", 1}, {"FFEB04", 7}}));
    EXPECT_EQ(drawn(engine::GizmoKind::WireBox)["00FF00"], 2);
    drawer->IsDrawFlammables = true;
    EXPECT_EQ(drawn(engine::GizmoKind::Box), (Tally{{"FF0000", 4}}));
    drawer->IsDrawBorders = true;
    // Red and white together make 36, one wire box for each cell of the 4 by 3 by 3 grid.
    EXPECT_EQ(drawn(engine::GizmoKind::WireBox), (Tally{{"FF0000", 24}, {"FFFFFF", 12}}));
}

TEST_F(FireCreatorThreads, TheHouseBurnsSmokesCharsAndIsPutOutByTheHose) {
    runtime_.LoadScene("scenes/fire");
    // The hose keeps to game time, which here runs far ahead of the sweeps.
    const auto hydrant = SceneObject::Find("Hydrant");
    // Kept off until the house has visibly burnt; otherwise the hose could put the fire out before
    // it had charred or smoked.
    hydrant->SetActive(false);
    creator_ = SceneObject::FindFirst<KorFireCreator>();
    AwaitExtraction();
    const auto roof = SceneObject::Find("House/Roof")->GetComponent<engine::MeshRenderer>();

    EXPECT_TRUE(runtime_.StepUntilThreadsDeliver([&] {
        // Asks the renderer for its material each time, because charring may put a different one
        // in place of the material seen at the start.
        return roof->SharedMaterial()->BurnAmount() > 0 && ParticleCount("SmokeEffect") > 0;
    }));
    hydrant->SetActive(true);
    EXPECT_TRUE(runtime_.StepUntilThreadsDeliver([&] { return creator_->IsFireExtinguished(); }));
}

}  // namespace
}  // namespace Korvane::Engine::Systems::FireSystem
