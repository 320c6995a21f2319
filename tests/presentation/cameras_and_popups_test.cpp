/*
 * Checks which camera is active, how shakes end, and how popups are created, found, moved and
 * removed, all in one shared scene. The fixtures open that scene in their constructors, so a test
 * begins with the managers already in place. Camera tests give the manager an order and compare
 * the names of the active cameras. Popup tests go through the popup manager, which hands back an
 * existing popup where one matches and otherwise builds one from a template. Both halves meet
 * where a popup follows a scene object through the main camera's projection.
 */
#include "engine/input/input.h"
#include "presentation/camera/kor_camera_manager.h"
#include "presentation/camera/kor_rig_cameras.h"
#include "presentation/popups/kor_popup_base.h"
#include "presentation/popups/kor_popup_manager.h"
#include "presentation/popups/kor_popup_source_follower.h"
#include "support/matchers.h"
#include "support/presentation_fixture.h"

namespace Korvane::Engine {
namespace {

using engine::Ref;
using engine::Vec3;
using Popup::KorPopupBase;
using Popup::KorPopupManager;
using Rendering::KorCameraBase;
using Rendering::KorCameraManager;
using support::IsNear;
using testing::EndsWith;
using testing::IsEmpty;
using testing::ThrowsMessage;

// A popup class that is registered with the fixture but has no template, so it can be asked for
// but not built.
struct HealthBar : KorPopupBase {};

class Cameras : public PresentationFixture<> {
protected:
    Cameras() { Open("cameras_and_popups"); }

    // Joins the names of the active cameras without a separator. Comparing the result with a
    // single name therefore also proves that no second camera is active.
    static std::string Active() {
        std::string names;
        for (const auto& camera : engine::SceneObject::FindAll<KorCameraBase>()) {
            names += camera->IsActive() ? camera->GetSceneObject().Name() : "";
        }
        return names;
    }
};

TEST_F(Cameras, OpenWithTheFirstOfTheHighestAndSwitchBackAndForth) {
    const auto manager = KorCameraManager::Instance();
    // Nothing has been left yet, so there is no camera to return to, and Front must still be
    // active after this and the next call.
    manager->ReturnToPreviousCamera();
    manager->SetCamera(3);
    EXPECT_EQ(Active(), "Front");

    manager->SetCamera(2);
    runtime.Advance(1.5f);
    EXPECT_THAT(At("Camera").GetTransform().Position(), IsNear({0, 14, 0}));

    // Returning remembers the camera it leaves, so two returns in a row go to Front and then back
    // to Top instead of further into a history.
    manager->ReturnToPreviousCamera();
    EXPECT_EQ(Active(), "Front");
    manager->ReturnToPreviousCamera();
    EXPECT_EQ(Active(), "Top");
}

TEST_F(Cameras, AreChosenByObjectAndByExactClass) {
    const auto manager = KorCameraManager::Instance();
    manager->SetCamera(&At("Top"));
    manager->SetCamera(&At("Top"));
    // Red is not among the cameras: the request neither changes the active one nor adds to the
    // four.
    manager->SetCamera(&At("Red"));
    EXPECT_EQ(Active(), "Top");
    EXPECT_EQ(manager->Cameras().size(), 4U);

    manager->SetCamera<Rendering::KorRigVibrationCamera>();
    EXPECT_EQ(Active(), "Front");
    // No step follows the destruction, so the search by class must pass over the dead entry at
    // once. It must not take Front either, whose class is KorRigVibrationCamera, and so ends at
    // Top.
    engine::DestroyImmediate(&At("Side"));
    manager->SetCamera<Rendering::KorRigCamera>();
    EXPECT_EQ(Active(), "Top");

    // The template accepts a type that is no camera, so the mistake shows at run time, as an
    // exception with exactly this text.
    EXPECT_THAT([&] { manager->SetCamera<engine::Transform>(); },
                ThrowsMessage<engine::ArgumentError>(
                    testing::StrEq("engine.Transform not inherits from KorCameraBase")));
}

TEST_F(Cameras, ASecondShakeReplacesTheFirst) {
    const auto manager = KorCameraManager::Instance();
    const auto noise = Find<engine::CameraNoise>("Front");
    const auto gains = [&] { return std::pair(noise->AmplitudeGain, noise->FrequencyGain); };

    manager->Shake()->Shake(1, 2, 0.5f);
    runtime.Advance(0.2f);
    // The second shake starts at 0.2 s and runs to 0.7 s. At 0.65 s the first one's end, due at
    // 0.5 s, must not have cleared the gains; at 0.75 s both are zero.
    manager->Shake()->Shake(3, 1, 0.5f);
    runtime.Advance(0.45f);
    EXPECT_EQ(gains(), std::pair(3.0f, 1.0f));
    runtime.Advance(0.1f);
    EXPECT_EQ(gains(), std::pair(0.0f, 0.0f));

    manager->SetCamera(0);
    // Shake() casts the active camera to one that can shake, and the camera at index 0 is not of
    // that kind.
    EXPECT_THROW(manager->Shake(), engine::InvalidCastError);
}

TEST_F(Cameras, OneSwitchedOffInMidShakeComesBackStill) {
    KorCameraManager::Instance()->Shake()->Shake(1, 2, 0.5f);
    // Switching the camera off interrupts the shake before its own end. The gain must still come
    // to zero, or the camera would go on trembling after it is back.
    At("Front").SetActive(false);
    At("Front").SetActive(true);
    runtime.Advance(1.0f);

    EXPECT_EQ(Find<engine::CameraNoise>("Front")->AmplitudeGain, 0.0f);
}

TEST_F(Cameras, AKeySwitchesToItsFirstMap) {
    // A queued key is seen by the next step, not at once.
    engine::Input::QueueKey(engine::Key::S, true);
    runtime.Step();

    EXPECT_EQ(Active(), "Side");
}

class Popups : public PresentationFixture<HealthBar> {
protected:
    Popups() { Open("cameras_and_popups"); }

    static Ref<KorPopupManager> Manager() { return Find<KorPopupManager>("Canvas/Popups"); }
    // The argument's type decides its meaning: a scene object is the source a popup belongs to, a
    // Transform is the parent it is put under.
    static Ref<KorPopupBase> BubbleOver(std::string_view source) {
        return Manager()->GetOrAdd<KorPopupBase>(Ref(&At(source))).As<KorPopupBase>();
    }
};

TEST_F(Popups, EachSourceAndEachParentKeepsItsOwn) {
    const Ref<engine::Transform> overlay = &At("Canvas/Overlay").GetTransform();
    const auto red = BubbleOver("Red");
    const auto violet = BubbleOver("Violet");
    const auto overlaid = Manager()->GetOrAdd<KorPopupBase>(overlay);

    EXPECT_EQ(BubbleOver("Violet"), violet);
    EXPECT_EQ(Manager()->GetOrAdd<KorPopupBase>(overlay), overlaid);
    // A known source outweighs the parent: red is found although another popup already sits under
    // the overlay. With neither given, the next call returns the first popup added.
    EXPECT_EQ(Manager()->GetOrAdd<KorPopupBase>(Ref(&At("Red")), overlay), red);
    EXPECT_EQ(Manager()->GetOrAdd<KorPopupBase>(), red);
    EXPECT_EQ(Manager()->GetOrAdd(violet), violet);
    EXPECT_EQ(Manager()->Popups().size(), 3U);
    EXPECT_THAT(red->Key(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
}

TEST_F(Popups, RemovalAndDestructionGoTogether) {
    const auto removed = BubbleOver("Red");
    const auto destroyed = BubbleOver("Violet");
    const auto hidden = BubbleOver("Sun");
    const auto kept = BubbleOver("Top");

    Manager()->Remove<KorPopupBase>(Ref(&At("Red")));
    // No HealthBar exists and no popup has the key below, so both removals must pass without
    // effect.
    Manager()->Remove<HealthBar>();
    Manager()->Remove("no such key");
    // Works from the other side: the object is destroyed without telling the manager, whose list
    // must have dropped it after the step.
    engine::Destroy(&destroyed->GetSceneObject());
    hidden->Hide();
    runtime.Step();

    EXPECT_FALSE(removed || hidden);
    ASSERT_EQ(Manager()->Popups().size(), 1U);
    EXPECT_EQ(Manager()->Popups().front().Popup, kept);

    // Changing the scene takes down the manager and its last popup together. Neither may complain
    // that the other is already gone.
    Open("tabs");
    EXPECT_THAT(runtime.TakeWarnings(), IsEmpty());
}

TEST_F(Popups, AClassWithoutATemplateIsAnError) {
    EXPECT_THAT([] { Manager()->GetOrAdd<HealthBar>(); },
                ThrowsMessage<engine::Error>(EndsWith(".HealthBar' id")));
    // The failed attempt must not leave a half-made entry behind.
    EXPECT_THAT(Manager()->Popups(), IsEmpty());
}

TEST_F(Popups, RevertingSwapsBetweenTheLastTwoParents) {
    const auto manager = Manager();
    const auto parentName = [&] {
        return manager->GetTransform().Parent()->GetSceneObject().Name();
    };

    manager->SetParent(&At("Canvas/Overlay").GetTransform());
    // The parent that is left becomes the one to revert to, so repeated calls alternate between
    // Canvas and Overlay.
    manager->RevertParent();
    EXPECT_EQ(parentName(), "Canvas");
    manager->RevertParent();
    EXPECT_EQ(parentName(), "Overlay");
}

TEST_F(Popups, FollowTheirSourceUntilItIsGone) {
    const engine::Transform& bubble = BubbleOver("Red")->GetTransform();
    At("Red").GetTransform().SetPosition({2, 0, 1});
    runtime.Step();
    // One unit above the source's new place, projected to the screen. The value is fixed here and
    // serves again after the source is gone.
    const Vec3 above = engine::Camera::Main()->WorldToScreenPoint({2, 1, 1});
    EXPECT_THAT(bubble.Position(), IsNear(above));
    EXPECT_THAT(bubble.LocalScale(), IsNear(Vec3(0.5f)));

    engine::DestroyImmediate(&At("Red"));
    // Moving the view would shift the projection of a remembered world point. The bubble must
    // therefore outlive its source and keep its last screen position.
    KorCameraManager::Instance()->SetCamera(0);
    runtime.Advance(1.0f);
    EXPECT_THAT(bubble.Position(), IsNear(above));
}

}  // namespace
}  // namespace Korvane::Engine
