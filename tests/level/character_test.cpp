/*
 * Drives the character, steering, camera, drag-rotation and line components through simulated
 * frames and compares the transforms, animator values and line points they leave behind. Objects
 * are spawned from JSON text, so the component and field names in those strings are part of what
 * is tested. The first three tests hold a joystick through the fixture before they spawn anything
 * that is steered. Expected positions follow from speed times time, with 60 steps making one
 * second.
 */
#include <string>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "level/character/tav_character_controller.h"
#include "level/character/tav_joystick_steer_controller.h"
#include "level/character/tav_line_renderer_setter.h"
#include "level/register_types.h"
#include "support/matchers.h"
#include "support/pointer.h"
#include "support/test_runtime.h"

namespace Korvane::HyperCasual {
namespace {

using Character::Animation::ITavCharacterAnimationController;
using engine::Ref;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using support::IsNear;
using support::Pointer;

class CharacterTest : public testing::Test {
protected:
    /// Holds a joystick at that lean, in a fresh launch.
    void HoldJoystick(const Vec2& lean) {
        runtime.Relaunch();
        runtime.Spawn(R"({"Components": {"Canvas": {}}, "Children": [
            {"Components": {"RectTransform": {"Size": 200}, "Image": {}, "Joystick": {}}}]})");
        pointer.Press();
        // The joystick is 200 across, so a drag of 100 pixels reaches its rim and counts as a lean
        // of 1; a lean of 0.9 is 90 pixels.
        pointer.Drag(lean * 100.0f);
        runtime.Step();
    }

    // Doubled braces are fmt's escape for literal ones, and the single pair takes the steer mode.
    // The jump state is renamed to "Hop" while the other names stay unset, so the animation test
    // can tell that a configured name is used.
    Ref<SceneObject> SpawnCharacter(std::string_view steerMode) {
        return runtime.Spawn(fmt::format(R"({{
            "Components": {{"TavCharacterController": {{}}, "TavCharacterInputController": {{}},
                "TavContinuousCharacterMovementController": {{"settings": {{"steerMode": "{}"}}}}}},
            "Children": [{{"Components": {{
                "TavCharacterAnimationController": {{"parameterSettings": {{"jumpParameterName": "Hop"}}}},
                "Animator": {{"Machine": {{"Default": "Idle", "Floats": ["MoveSpeed"], "States": {{
                    "Idle": {{}}, "FightIdle": {{}}, "Hop": {{}}, "JoyfulJump": {{}},
                    "DeathForward": {{}}, "DeathBackward": {{}}}}}}}}}}}}]}})",
                                         steerMode));
    }

    support::TestRuntime runtime{RegisterLevelTypes};
    Pointer pointer{runtime};
};

TEST_F(CharacterTest, RunsAndTurnsByTheJoystickAsItsSteerModeAllows) {
    struct Case {
        const char* Mode;
        Vec2 Lean;
        Vec3 Position;
        float Yaw;
    };
    // The run covers 7 units in the 60 steps. "Horizontal" runs forward whatever the vertical
    // lean, and a sideways lean turns it: 90 degrees in one second bends the path into a quarter
    // circle of radius 7 / (pi / 2), about 4.46 on both axes. "AllDirections" scales the speed by
    // a vertical lean, 7 * -0.5 = -3.5, but runs at full speed with none. "Vertical" stays put.
    const Case cases[] = {
        {"Horizontal", {0, 0}, {0, 0, 7}, 0},
        {"Horizontal", {0, -0.5f}, {0, 0, 7}, 0},
        {"Horizontal", {0.9f, 0}, {4.4f, 0, 4.5f}, 90},
        {"AllDirections", {0, 0}, {0, 0, 7}, 0},
        {"AllDirections", {0, -0.5f}, {0, 0, -3.5f}, 0},
        {"Vertical", {0.5f, 0.5f}, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        HoldJoystick(c.Lean);
        const engine::Transform& transform = SpawnCharacter(c.Mode)->GetTransform();
        runtime.Step(60);
        EXPECT_THAT(transform.Position(), IsNear(c.Position, 0.05f)) << c.Mode;
        EXPECT_NEAR(transform.EulerAngles().y, c.Yaw, 0.01f) << c.Mode;
    }
}

TEST_F(CharacterTest, EachAnimationStopsTheRunAndOnlyDeathEndsIt) {
    using Animations = ITavCharacterAnimationController;
    // Pointers to members let one loop body call each animation and look for the trigger paired
    // with it.
    const std::pair<void (Animations::*)(), std::string> states[] = {
        {&Animations::PlayIdleAnimation, "Idle"},
        {&Animations::PlayFightIdleAnimation, "FightIdle"},
        {&Animations::PlayJumpAnimation, "Hop"},
        {&Animations::PlayJoyfulJumpAnimation, "JoyfulJump"},
        {&Animations::PlayDeathForwardAnimation, "DeathForward"},
        {&Animations::PlayDeathBackwardAnimation, "DeathBackward"},
    };
    for (const auto& [play, state] : states) {
        HoldJoystick({0, 0});
        const auto character = SpawnCharacter("Horizontal");
        // One frame of running comes first, so that there is a run to stop; it also accounts for
        // the 0.12 below.
        runtime.Step();
        Animations& animations =
            *character->GetComponent<Character::ITavCharacterController>()->AnimationController();
        const engine::Animator& animator = *animations.Animator();

        (animations.*play)();
        // Read before another step, because the run speed comes back during later frames unless
        // the character died.
        EXPECT_EQ(animator.GetFloat("MoveSpeed"), 0);
        EXPECT_TRUE(animator.IsTriggerSet(state)) << state;

        const bool isDead = state.starts_with("Death");
        runtime.Step(59);
        EXPECT_EQ(animator.GetFloat("MoveSpeed"), isDead ? 0 : 2.5f) << state;
        // Only the animator's speed drops for a living character, not its movement: 1 + 59 steps
        // still cover 7 units. A dead one keeps just the first step, 7 / 60 = 0.12.
        EXPECT_NEAR(character->GetTransform().Position().z, isDead ? 0.12f : 7, 0.01f) << state;
    }
}

TEST_F(CharacterTest, TheSteerControllerMovesAlongItsOwnAxesOrTheWorlds) {
    struct Case {
        const char* Fields;
        Vec3 Position;
        float Yaw;
        float DragPerFrame = 0;
    };
    // The object starts at yaw 90, facing +x with its right side towards -z. Unrotatable
    // "Horizontal" goes 10 forward and 0.6 * 10 = 6 to its right, giving (10, 0, -6). With a
    // rotate speed of 150 it turns 150 * 0.6 = 90 degrees to yaw 180 along an arc instead.
    // "AllDirections" ignores the facing and moves 6 along world x and z, turning to 45 degrees if
    // it may.
    const Case cases[] = {
        {R"("steerMode": "Horizontal", "isRotatable": false)", {10, 0, -6}, 90},
        {R"("steerMode": "Horizontal", "rotateSpeed": 150)", {6.3f, 0, -6.45f}, 180},
        {R"("steerMode": "AllDirections", "isRotatable": false)", {6, 0, 6}, 90},
        {R"("steerMode": "AllDirections")", {6, 0, 6}, 45},
        {R"("steerMode": "Vertical")", {0, 0, 0}, 90},
        {R"("steerMode": "Horizontal", "isRotatable": false)", {10, 0, 10}, 90, -500},
    };
    for (const Case& c : cases) {
        HoldJoystick({0.6f, 0.6f});
        const auto object = runtime.Spawn(fmt::format(R"({{"Rotation": [0, 90, 0], "Components":
            {{"TavJoystickSteerController": {{"currentSpeed": 10, {}}}}}}})",
                                                      c.Fields));
        for (int frame = 0; frame < 60; ++frame) {
            // In the last case the pointer ends far outside the joystick, yet the sideways lean
            // stops at 1: the object goes 10 to its left, which is +z, and no further.
            pointer.Drag({c.DragPerFrame, 0});
            object->GetComponent<InputSystem::Joystick::TavJoystickSteerController>()->Steer();
        }
        EXPECT_THAT(object->GetTransform().Position(), IsNear(c.Position, 0.05f)) << c.Fields;
        EXPECT_NEAR(object->GetTransform().EulerAngles().y, c.Yaw, 0.01f) << c.Fields;
    }
}

TEST_F(CharacterTest, TheCameraFollowsRigidlyOrLagsAndSettles) {
    const auto root = runtime.Spawn(R"({"Children": [{"Name": "Target", "Position": [0, 0, 10]},
        {"Components": {"TavSmoothCameraFollow": {"target": "../Target", "followOffset": [0, 2, 0]}}},
        {"Components": {"TavSmoothCameraFollow": {"target": "../Target", "smoothFollow": true}}}]})");
    const engine::Transform& rigid = root->GetTransform().Child(1);
    const engine::Transform& sprung = root->GetTransform().Child(2);

    runtime.Step(30);
    // Without smoothing the camera sits exactly at target plus offset, (0, 0, 10) + (0, 2, 0), so
    // equality is checked without a tolerance.
    EXPECT_EQ(rigid.Position(), Vec3(0, 2, 10));
    EXPECT_NEAR(sprung.Position().z, 5.9f, 0.1f);
    runtime.Advance(4);
    // By now the smoothed camera has settled. Losing the target must neither move it nor break the
    // next step.
    DestroyImmediate(&root->GetTransform().Child(0).GetSceneObject());
    runtime.Step();
    EXPECT_THAT(sprung.Position(), IsNear({0, 0, 10}));
}

TEST_F(CharacterTest, ADragTurnsAnObjectWithinItsLimits) {
    // At the default sensitivity, 12 pixels are a degree.
    const std::pair<Vec2, Vec3> anglesAfter[] = {
        {{0, -900}, {60, 0, 0}}, {{0, 240}, {340, 0, 0}}, {{0, 480}, {330, 0, 0}},
        {{120, 0}, {0, 10, 0}},  {{480, 0}, {0, 20, 0}},  {{-480, 0}, {0, 350, 0}},
    };
    // For example, 900 pixels down is 75 degrees, held at the limit of 60, and 480 up is -40, held
    // at -30. Euler angles read back in 0 to 360, so -30 appears as 330.
    for (const auto& [drag, angles] : anglesAfter) {
        const auto object =
            runtime.Spawn(R"({"Components": {"TavClampedObjectRotationWithTouchAndMouse":
            {"minX": -30, "maxX": 60, "minY": -10, "maxY": 20}}})");
        pointer.Press();
        pointer.Drag(drag, 4);
        pointer.Release();
        // After the release a drag must change nothing; 300 pixels would otherwise add up to 25
        // degrees on both axes.
        pointer.Drag({300, 300});
        EXPECT_THAT(object->GetTransform().EulerAngles(), IsNear(angles, 0.01f));
    }
}

TEST_F(CharacterTest, ALineIsHiddenFromTheLossOfItsTargetUntilItGetsAnother) {
    const auto root = runtime.Spawn(R"({"Children": [{"Name": "End", "Position": 1}], "Components":
        {"TavLineRendererSetter": {"startPoint": ".", "targetPoint": "End"}, "LineRenderer": {}}})");
    const auto& points = root->GetComponent<engine::LineRenderer>()->Points;
    runtime.Step();
    // The end point is a child at local position 1, so moving the parent to 1 carries it to 2.
    // Both points must follow within one step.
    root->GetTransform().SetPosition(Vec3(1));
    runtime.Step();
    EXPECT_THAT(points, testing::ElementsAre(Vec3(1), Vec3(2)));

    DestroyImmediate(&root->GetTransform().Child(0).GetSceneObject());
    runtime.Step();
    EXPECT_TRUE(points.empty());
    // No step comes between this call and the check, so setting a target has to refill the points
    // at once. The new object stands at the origin.
    root->GetComponent<Drawing::TavLineRendererSetter>()->SetTarget(
        &SceneObject::Create()->GetTransform());
    EXPECT_THAT(points, testing::ElementsAre(Vec3(1), Vec3(0)));
}

}  // namespace
}  // namespace Korvane::HyperCasual
