/*
 * Ties the alpha of a canvas group to the start and end messages of a level. The group stays
 * invisible until the start message, and after the closing fade the whole object is switched off.
 */
#include "level/views/tav_fade_on_level_events.h"

#include "core/messaging/listen.h"
#include "engine/ui/ui_tweens.h"
#include "level/events/tav_level_events.h"

namespace Korvane::HyperCasual::UserInterface {

namespace {

using Level::Events::TavLevelEvents;

constexpr float kFadeSeconds = 0.2f;

}  // namespace

void TavFadeOnLevelEvents::Describe(engine::TypeBuilder<TavFadeOnLevelEvents>& type) {
    type.Field("canvasGroup", &TavFadeOnLevelEvents::canvasGroup_);
}

void TavFadeOnLevelEvents::HandleCreated() {
    if (!canvasGroup_) {
        canvasGroup_ = GetComponent<engine::CanvasGroup>();
    }
    Listen<TavLevelEvents::OnStart>(*this, [this] { HandleOnStart(); });
    Listen<TavLevelEvents::OnEnd>(*this, [this] { HandleOnEnd(); });
}

void TavFadeOnLevelEvents::HandleStarted() {
    canvasGroup_->Alpha = 0.0f;
}

void TavFadeOnLevelEvents::HandleDestroyed() {
    if (canvasGroup_) {
        // The closing fade's callback holds a plain pointer to this component, so no tween may
        // outlive it.
        engine::Tweens::Kill(*canvasGroup_);
    }
}

void TavFadeOnLevelEvents::HandleOnStart() {
    Fade(0.0f, 1.0f);
}

void TavFadeOnLevelEvents::HandleOnEnd() {
    Fade(1.0f, 0.0f).OnComplete([this] { GetSceneObject().SetActive(false); });
}

engine::Tween TavFadeOnLevelEvents::Fade(float from, float to) {
    fade_.Kill();
    // Each fade begins at a fixed value. If the level ends when alpha is 0.5, it jumps to 1 and
    // then falls to 0.
    canvasGroup_->Alpha = from;
    fade_ = engine::Tweens::Fade(*canvasGroup_, to, kFadeSeconds);
    return fade_;
}

}  // namespace Korvane::HyperCasual::UserInterface
