/*
 * Runs core components in a simulated runtime: objects are spawned from JSON, time is moved on by
 * hand, and the tests look at what has changed in the scene. Step counts frames and Advance counts
 * seconds, so the timing of an effect is part of what is checked. The fixture lists a scene
 * holding the object Arrival in second place, where loaders reach it by index 1 or by the name
 * Next.
 */
#include <gmock/gmock.h>

#include "core/effects/kor_continuous_canvas_group_fade_in_out_effect.h"
#include "core/effects/kor_effects_player.h"
#include "core/register_types.h"
#include "core/scenes/kor_scene_loaders.h"
#include "core/tweening/kor_punch_ext.h"
#include "core/tweening/kor_simple_animation.h"
#include "engine/assets/application.h"
#include "engine/async/timers.h"
#include "support/test_runtime.h"

namespace Korvane::Engine {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vec3;
using Tweening::Extensions::KorTransformExt::DoPunchScale;

class CoreComponents : public testing::Test {
protected:
    CoreComponents() {
        runtime.WriteAsset("Scenes/Next", R"({"Children": [{"Name": "Arrival"}]})");
        engine::Application::Current().Scenes = {"Scenes/Boot", "Scenes/Next"};
    }

    support::TestRuntime runtime{RegisterCoreTypes};
};

TEST_F(CoreComponents, LoadersUseTheirOwnSceneAndMode) {
    // Each fragment leaves the component's brace open, so that the mode can be added before it is
    // closed. The number tells in which frame Arrival appears, counting the one that calls Load as
    // the first.
    const std::pair<std::string_view, int> framesByLoader[] = {
        {R"("KorSceneLoaderByIndex": {"sceneBuildIndex": 1)", 1},
        {R"("KorSceneLoaderByName": {"sceneName": "Next")", 1},
        {R"("KorNonObservedAsyncSceneLoaderByIndex": {"sceneBuildIndex": 1)", 2},
        {R"("KorNonObservedAsyncSceneLoaderByName": {"sceneName": "Next")", 2},
    };
    for (const auto& [loader, frames] : framesByLoader) {
        SCOPED_TRACE(loader);
        const auto object =
            runtime.Spawn(fmt::format(R"({{"Components": {{{}, "mode": "Additive"}}}}}})", loader));
        const auto call = engine::OnNextFrame(
            [&] { object->GetComponent<SceneManagement::IKorSceneLoader>()->Load(); });

        runtime.Step(frames - 1);
        EXPECT_FALSE(SceneObject::Find("Arrival"));
        runtime.Step();
        ASSERT_TRUE(SceneObject::Find("Arrival"));
        EXPECT_TRUE(object);
        // Removed at once, so that the next round starts without an Arrival.
        engine::DestroyImmediate(SceneObject::Find("Arrival"));
    }
}

TEST_F(CoreComponents, TheInvokerLoadsAfterTwoSeconds) {
    const auto splash = runtime.Spawn(R"({"Components": {
        "KorSceneLoaderByName": {"sceneName": "Next"},
        "KorSceneInvokerAfterSeconds": {"sceneLoader": "."}}})");

    // 1.9 seconds is too early and 1.9 + 0.2 = 2.1 is enough. No mode is given, and the new scene
    // replaces the old one together with splash.
    runtime.Advance(1.9f);
    EXPECT_TRUE(splash);
    runtime.Advance(0.2f);
    EXPECT_FALSE(splash);
    EXPECT_EQ(engine::Scenes::Active().Name, "Next");
}

TEST_F(CoreComponents, TheLogViewerGoesWithItsInvoker) {
    const auto root = runtime.Spawn(R"({"Children": [{"Name": "Viewer"},
        {"Components": {"KorLogViewerInvoker": {"reporter": "../Viewer"}}}]})");
    runtime.Step();

    // Both children are gone, the viewer and the object that held the invoker.
    EXPECT_EQ(root->GetTransform().ChildCount(), 0);
}

TEST_F(CoreComponents, EffectsAreInPlaceBeforeTheyWake) {
    // Records where it stands when it is enabled. Sparks starts inactive, so that happens only
    // during PlayAt, which has to move the effect before activating it.
    struct Probe : engine::Component {
        void HandleEnabled() override { WokeAt = GetTransform().Position(); }
        Vec3 WokeAt{0.0f};
    };
    const auto root = runtime.Spawn(R"({"Components": {"KorEffectsPlayer": {"effects": "Sparks"}},
        "Children": [{"Name": "Sparks", "Active": false}]})");
    const auto probe = root->GetTransform().Child(0).GetSceneObject().AddComponent<Probe>();

    root->GetComponent<Effects::KorEffectsPlayer>()->PlayAt({1, 2, 3});

    EXPECT_EQ(probe->WokeAt, Vec3(1, 2, 3));
}

TEST_F(CoreComponents, ABounceNeverCreepsAndLandsWhenDisabled) {
    const auto ball =
        runtime.Spawn(R"({"Position": [0, 3, 0], "Components": {"KorBounceEffect": {}}})");
    const auto height = [&] { return ball->GetTransform().Position().y; };

    // Over twenty seconds a small error in each bounce would add up, so the peak of 3 + 1 is
    // checked late and closely.
    runtime.Advance(20.25f);
    EXPECT_NEAR(height(), 4.0f, 0.02f);

    ball->SetActive(false);
    runtime.Advance(0.5f);
    EXPECT_FLOAT_EQ(height(), 3.0f);
}

TEST_F(CoreComponents, TheFadeLoopsWhileTimeStandsStillAndEndsOpaque) {
    engine::Time::SetScale(0.0f);
    const auto object = runtime.Spawn(
        R"({"Components": {"CanvasGroup": {}, "KorContinuousCanvasGroupFadeInOutEffect": {}}})");
    const auto effect = object->GetComponent<Effects::KorContinuousCanvasGroupFadeInOutEffect>();
    // A reference to the live field, so each read below sees the current value.
    const float& alpha = effect->CanvasGroup()->Alpha;

    // With the time scale at 0, only unscaled time can move the fade. Each leg takes half a
    // second, down first and then up.
    for (const float expected : {0.0f, 1.0f, 0.0f, 1.0f, 0.0f}) {
        runtime.Advance(0.5f);
        EXPECT_NEAR(alpha, expected, 0.15f);
    }
    effect->StopEffect();
    // If the effect were still running, this half second would bring alpha back to about 1.
    runtime.Advance(0.5f);
    EXPECT_LT(alpha, 0.15f);

    effect->RestartEffect();
    runtime.Advance(0.5f);
    effect->SetEnabled(false);
    runtime.Advance(0.3f);
    EXPECT_EQ(alpha, 1.0f);
}

TEST_F(CoreComponents, PunchesEndAtTheScaleFromBeforeTheFirst) {
    engine::Transform& button = runtime.Spawn(R"({"Scale": 2})")->GetTransform();
    std::vector<Vec3> scalesAtCompletion;
    const auto punch = [&](float seconds) {
        const engine::Tween tween = DoPunchScale(
            button, [&] { scalesAtCompletion.push_back(button.LocalScale()); }, seconds);
        runtime.Step(5);
        EXPECT_NE(button.LocalScale(), Vec3(2));
        return tween;
    };

    // Kill stops the first punch partway without a completion, which leaves three. Those that
    // follow must take 2 as their base, not the scale they happen to find.
    punch(0.25f).Kill();
    punch(1.0f);
    punch(0.25f);
    runtime.Advance(0.4f);
    punch(0.25f);
    runtime.Advance(1.0f);
    EXPECT_EQ(scalesAtCompletion, std::vector(3, Vec3(2)));

    // With no punch under way, a newly set scale becomes the base.
    button.SetLocalScale(Vec3(3));
    punch(0.25f).Complete();
    EXPECT_EQ(button.LocalScale(), Vec3(3));
}

TEST_F(CoreComponents, OnlyPlayingByAKnownNameStopsOtherClips) {
    for (const char* name : {"Walk", "Wave"}) {
        runtime.WriteAsset(name, R"({"Type": "AnimationClip", "Loop": true,
            "Tracks": {".": {"Position": [[0, 0], [1, 1]]}}})");
    }
    const auto animation = runtime
                               .Spawn(R"({"Components": {"ClipPlayer": {},
        "KorSimpleAnimation": {"Player": ".", "Clips": ["Walk", "Wave"], "IsPlayOnStart": true}}})")
                               ->GetComponent<Animation::KorSimpleAnimation>();
    const auto isPlaying = [&](std::size_t i) {
        return animation->Player->IsPlaying(animation->Clips[i]);
    };
    runtime.Advance(0.5f);

    // Walk has been playing since the start. The unknown name changes nothing, and playing a clip
    // directly adds it beside the others.
    animation->PlayAnimation("Jump");
    animation->PlayAnimation(animation->Clips[1]);
    EXPECT_TRUE(isPlaying(0) && isPlaying(1));

    animation->PlayAnimation("Wave");
    EXPECT_TRUE(!isPlaying(0) && isPlaying(1));

    animation->PlayMixer({.Clips = {{animation->Clips[0]}}}, 0.5f);
    // Half speed on a one-second clip gives 1.0 * 0.5 = 0.5; at full speed the loop would be back
    // at its start.
    runtime.Advance(1.0f);
    EXPECT_NEAR(animation->CurrentState->Progress, 0.5f, 0.02f);
}

}  // namespace
}  // namespace Korvane::Engine
