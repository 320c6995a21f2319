/*
 * Checks particle systems from emission to the drawn picture. Most tests spawn a system from JSON,
 * advance the runtime by a known time and compare the living particles with figures worked out by
 * hand. Two tests draw offscreen and read single pixels, to see where particles appear and what
 * they light. Another plays the part of a pool, which stops and hides an effect from within its
 * own callback.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen.h"
#include "support/test_runtime.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// Behaves like a pool: it puts the effect away when it has run out.
class PutAway : public Component {
public:
    int Count = 0;

protected:
    void HandleParticlesStopped() override {
        ++Count;
        // Stopping from within the callback must not bring on another one, or Count would run
        // ahead of the plays.
        GetComponent<ParticleSystem>()->Stop();
        GetSceneObject().SetActive(false);
    }
};

class Particles : public testing::Test {
protected:
    Ref<ParticleSystem> AddSystem(const std::string& fields, Ref<Transform> parent = {}) {
        const auto object =
            runtime.Spawn(R"({"Components": {"ParticleSystem": {)" + fields + "}}}");
        // With no parent given, the object stays at the top of the scene.
        object->GetTransform().SetParent(parent);
        return object->GetComponent<ParticleSystem>();
    }

    support::TestRuntime runtime;
};

TEST_F(Particles, EmitsItsBurstAndRateOnTime) {
    // A life of 5 seconds means that no particle dies before the count. Half a second at 20 adds
    // 10 to the burst of 2; a delay of 0.75 leaves a quarter of a second, hence 5; and the loop of
    // 0.4 bursts at 0, 0.4 and 0.8, hence 9.
    const std::pair<std::string, std::size_t> countsAfterASecond[] = {
        {R"("Burst": 7)", 7},
        {R"("Burst": 2, "Rate": 20, "Duration": 0.5)", 12},
        {R"("Rate": 20, "Delay": 0.75)", 5},
        {R"("Burst": 3, "Duration": 0.4, "Loop": true)", 9},
        {R"("Rate": 500, "MaxParticles": 30)", 30},
        {R"("Burst": 7, "PlayOnEnable": false)", 0},
    };
    for (const auto& [fields, count] : countsAfterASecond) {
        const auto system = AddSystem(R"("Life": 5, )" + fields);
        runtime.Advance(1.0f);
        EXPECT_EQ(system->Particles().size(), count) << fields;
    }
}

TEST_F(Particles, APooledEffectBurstsOnceWhereItIsPlacedTurnedAndScaled) {
    const auto system =
        AddSystem(R"("Burst": 1, "Life": 5, "Speed": 2, "Spread": 0, "Gravity": 2)");
    runtime.Step();
    system->GetSceneObject().SetActive(false);

    system->GetSceneObject().SetActive(true);
    // The effect is moved only after it is switched on. Its burst must therefore wait for the new
    // place and colour, and Play must not add a second one.
    system->GetTransform().SetPosition({5, 0, 9});
    system->GetTransform().SetEulerAngles({-90, 0, 0});
    system->GetTransform().SetLocalScale(Vec3(3));
    system->StartColor = kRed;
    system->Play();
    runtime.Advance(1.0f);

    ASSERT_EQ(system->Particles().size(), 1U);
    const Particle& particle = system->Particles().front();
    // Scaled by 3, the speed is 6 upwards and the pull 6 downwards. After a second that is 6 - 3 =
    // 3 above the start. The tolerance allows for moving in steps.
    EXPECT_LT(glm::distance(particle.Position, Vec3(5, 3, 9)), 0.1f);
    EXPECT_NEAR(particle.Size, 0.6f, 1e-4f);
    EXPECT_EQ(particle.Color, kRed);
}

TEST_F(Particles, CallsBackOnceForEachPlayWhenItsChildrenHaveRunOutToo) {
    const auto system = AddSystem(R"("Burst": 1, "Life": 0.2, "WhenStopped": "Callback")");
    const auto child = AddSystem(R"("Rate": 30, "Loop": true, "Life": 0.5, "PlayOnEnable": false)",
                                 &system->GetTransform());
    const auto pool = system->GetSceneObject().AddComponent<PutAway>();

    for (int plays = 1; plays <= 2; ++plays) {
        // The callback has put the object away, so each round has to switch it on again.
        system->GetSceneObject().SetActive(true);
        system->Play();
        runtime.Advance(2.0f);
        system->Stop();
        runtime.Advance(0.4f);
        // The parent's only particle died long ago, but the child's last ones live for 0.5 seconds
        // after the stop. At 0.4 some are left, so the callback must still wait.
        EXPECT_FALSE(child->Particles().empty());
        EXPECT_EQ(pool->Count, plays - 1);
        runtime.Advance(1.0f);
        EXPECT_EQ(pool->Count, plays);
    }
}

TEST_F(Particles, LeaveTheLaunchsRandomNumbersAlone) {
    Random::Seed(5);
    const int expected = Random::Range(0, 1'000'000);
    Random::Seed(5);
    // The range of speeds makes the system draw random numbers. They must come from a generator of
    // its own, or the next number below would differ.
    AddSystem(R"("Burst": 10, "Speed": [1, 2])");
    runtime.Step(5);
    EXPECT_EQ(Random::Range(0, 1'000'000), expected);
}

TEST_F(Particles, AreDrawnInTheirSpaceAndChangeOverTheirLife) {
    runtime.Spawn(R"({"Position": [0, 0, -20], "Components": {"Camera": {}}})");
    const auto inWorld = AddSystem(R"("Size": 2, "StartColor": "#f00")");
    const auto riding = AddSystem(R"("Size": 2, "SimulationSpace": "Self", "Look": {
        "SizeOverLife": [[0.2, 1], [0.4, 3]], "ColorOverLife": [[0.2, "#0f0"], [0.4, "#00f"]]})");
    inWorld->Emit({0, 6, 0});
    riding->Emit({0, 0, 0});
    // Both systems move after emitting. The particle in the world stays at 6, while the riding one
    // goes along to -6.
    inWorld->GetTransform().SetPosition({0, -6, 0});
    riding->GetTransform().SetPosition({0, -6, 0});

    Offscreen offscreen(108, 192);
    const auto colorAt = [&](float y) {
        offscreen.Draw();
        // Screen points count in a picture of 1080 by 1920, ten times the size of this one.
        const Vec3 point = Camera::Main()->WorldToScreenPoint({0, y, 0}) / 10.0f;
        return offscreen.ReadPixels()
            .Pixel(SaturateToInt(point.x), SaturateToInt(point.y))
            .ToHtmlRgb();
    };
    EXPECT_EQ(colorAt(6), "FF0000");
    EXPECT_EQ(colorAt(-6), "00FF00");
    EXPECT_NE(colorAt(-4), "00FF00");
    runtime.Advance(0.5f);
    // The riding particle has grown from 2 to 6 across and now covers -9 to -3. At first it ended
    // at -5, so this point was empty.
    EXPECT_EQ(colorAt(-4), "0000FF");
}

TEST_F(Particles, LightWhatIsNearThem) {
    runtime.Spawn(R"({"Position": [0, 0, -20], "Components": {"Camera": {}}})");
    runtime.Spawn(R"({"Components": {"MeshRenderer":
        {"Mesh": {"Size": 2}, "Material": {"Color": "#666"}}}})");
    // The lamp is inactive, so it adds no light itself and serves only as the pattern for the
    // particles' lights.
    const auto lamp = runtime.Spawn(R"({"Active": false, "Components":
        {"Light": {"Kind": "Point", "Color": "#f00", "Intensity": 2}}})");
    const auto system = AddSystem("");
    system->Emit({0, 2, -3});

    Offscreen offscreen(108, 192);
    const auto redness = [&](const ParticleLights& lights) {
        system->Lights = lights;
        offscreen.Draw();
        // The middle of the picture, which shows the grey mesh. The particle hangs above it and
        // nearer to the camera.
        return offscreen.ReadPixels().Pixel(54, 96).R;
    };
    const auto light = lamp->GetComponent<Light>();
    const float unlit = redness({.Light = light});
    EXPECT_GT(redness({.Enabled = true, .Light = light}), unlit + 0.05f);
    // No frame runs between the drawings, so equal light must give exactly the same value.
    EXPECT_EQ(redness({.Enabled = true, .Light = light, .MaxLights = 0}), unlit);
    EXPECT_EQ(redness({.Enabled = true}), unlit);
}

TEST_F(Particles, ABadValueIsAnErrorThatNamesIt) {
    const std::pair<std::string, std::string> cases[] = {
        {"Life", "0"}, {"Speed", "[3, 1]"}, {"Burst", "5000"}, {"Rate", "-1"}};
    for (const auto& [field, value] : cases) {
        runtime.WriteAsset(
            "Bad" + field,
            fmt::format(R"({{"Components": {{"ParticleSystem": {{"{}": {}}}}}}})", field, value));
        EXPECT_FALSE(Assets::Load<Template>("Bad" + field));
        // The file's name already holds the field, so the pattern asks for the field again after
        // "json", in the message itself.
        EXPECT_THAT(runtime.TakeErrors(),
                    ElementsAre(testing::ContainsRegex("Bad.*json.*" + field)));
    }
}

}  // namespace
}  // namespace engine
