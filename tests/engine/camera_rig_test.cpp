/*
 * Checks where the main camera ends up when virtual cameras compete to steer it. The fixture
 * writes a stage with a runner, a Chase camera that follows it and a fixed Side camera of lower
 * priority, and loads it. Tests then move the runner or change priorities, step the runtime and
 * compare the main camera's position with values worked out from the stage. They cover following,
 * blending from one camera to another, and noise.
 */
#include "engine/camera/camera_rig.h"

#include <gtest/gtest.h>

#include "engine/camera/camera_noise.h"
#include "engine/render/camera.h"
#include "support/test_runtime.h"

namespace engine {
namespace {

class CameraRigTest : public testing::Test {
protected:
    CameraRigTest() {
        runtime.WriteAsset("Stage", R"({"Children": [
            {"Components": {"Camera": {}}},
            {"Name": "Runner", "Position": [0, 0, 50]},
            {"Name": "Chase", "Components": {"CameraNoise": {}, "VirtualCamera": {
                "Follow": "/Runner", "FollowOffset": [0, 10, -10], "LookAt": "/Runner"}}},
            {"Name": "Side", "Position": [20, 0, 0], "Components": {"VirtualCamera": {
                "Priority": 5, "FieldOfView": 40, "BlendTime": 2}}}]})");
        Load();
    }

    // Loading again replaces the scene, so both references are looked up anew.
    void Load() {
        runtime.LoadScene("Stage");
        chase = SceneObject::Find("Chase")->GetComponent<VirtualCamera>();
        side = SceneObject::Find("Side")->GetComponent<VirtualCamera>();
    }

    // Reads the real camera, not a virtual one, so it shows the outcome of choice, blend and noise
    // together.
    static Vec3 Eye() { return Camera::Main()->GetTransform().Position(); }
    static void MoveRunner(float z) {
        SceneObject::Find("Runner")->GetTransform().SetPosition({0, 0, z});
    }

    support::TestRuntime runtime;
    Ref<VirtualCamera> chase;
    Ref<VirtualCamera> side;
};

TEST_F(CameraRigTest, FollowsAndLooksFromAScenesFirstPicture) {
    EXPECT_EQ(Eye(), Vec3(0, 10, 40));
    // The offset puts the camera ten units above and ten behind the runner, which makes the
    // downward angle 45 degrees.
    EXPECT_NEAR(Camera::Main()->GetTransform().EulerAngles().x, 45.0f, 0.01f);
    MoveRunner(60);
    runtime.Step();
    EXPECT_EQ(Eye(), Vec3(0, 10, 50));

    Load();
    // No step comes between the load and this check, so the pose has to be in place when loading
    // returns.
    EXPECT_EQ(Eye(), Vec3(0, 10, 40));
    side->Priority = 11;
    runtime.Step();
    EXPECT_EQ(Eye(), Vec3(20, 0, 0)) << "A choice made as the scene starts is not blended";
}

TEST_F(CameraRigTest, BlendsFromACameraThatGoesOnFollowing) {
    // The frames let the scene's start pass; a change of camera made right after loading would cut
    // instead of blending.
    runtime.Step(2);
    chase->SetEnabled(false);
    runtime.Step();
    MoveRunner(110);
    runtime.Advance(1.0f);
    // Halfway through Side's blend of 2 seconds. Chase, though disabled, has followed the runner
    // to (0, 10, 100), and the middle between that and (20, 0, 0) is (10, 5, 50). Blending from
    // where Chase stood when disabled would give z 20.
    EXPECT_LT(glm::distance(Eye(), Vec3(10, 5, 50)), 0.01f);
    EXPECT_NEAR(Camera::Main()->FieldOfView, 50.0f, 0.01f);
    runtime.Advance(1.1f);
    EXPECT_EQ(Eye(), Vec3(20, 0, 0));
}

TEST_F(CameraRigTest, TurnsBackInMidBlendWithoutAJump) {
    runtime.Step(2);
    // A tie is enough for Side to take over.
    side->Priority = chase->Priority;
    runtime.Advance(1.0f);
    const Vec3 midway = Eye();
    EXPECT_NEAR(midway.x, 10.0f, 0.5f);

    // The way back starts from a mixture with a camera that no longer exists.
    Destroy(side);
    runtime.Step(3);
    EXPECT_LT(glm::distance(Eye(), midway), 1.0f);
    runtime.Advance(1.0f);
    EXPECT_EQ(Eye(), Vec3(0, 10, 40));
}

TEST_F(CameraRigTest, NoiseShakesByItsGainsAndLeavesNoTrace) {
    const auto noise = chase->GetComponent<CameraNoise>();
    // Adds up the path the camera travels in 300 frames. The step after setting the gains keeps
    // the jump they cause out of the sum.
    const auto distanceShaken = [&](float amplitude, float frequency) {
        noise->AmplitudeGain = amplitude;
        noise->FrequencyGain = frequency;
        runtime.Step();
        float distance = 0.0f;
        for (int frame = 0; frame < 300; ++frame) {
            const Vec3 before = Eye();
            runtime.Step();
            distance += glm::distance(before, Eye());
        }
        return distance;
    };

    const float gentle = distanceShaken(1.0f, 0.5f);
    EXPECT_GT(gentle, 1.0f);
    // Three times the amplitude makes the path three times as long, and below, twice the frequency
    // makes it twice as long.
    EXPECT_NEAR(distanceShaken(3.0f, 0.5f) / gentle, 3.0f, 0.3f);
    EXPECT_NEAR(distanceShaken(1.0f, 1.0f) / gentle, 2.0f, 0.3f);
    EXPECT_EQ(distanceShaken(0.0f, 0.0f), 0.0f);
    // The shaking must not have added up in the camera's position.
    EXPECT_EQ(Eye(), Vec3(0, 10, 40));
}

}  // namespace
}  // namespace engine
