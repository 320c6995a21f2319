/*
 * Shows a start view when a level loads, and publishes the start event once the player acts or
 * auto skip is on. The base class listens for the load and does the hiding and publishing; one
 * subclass polls the input each frame, the other subscribes to a button. Both routes, and auto
 * skip, go through the virtual StartLevel.
 */
#include "level/views/tav_start_level_views.h"

#include "core/messaging/listen.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"
#include "level/events/tav_level_events.h"

namespace Korvane::HyperCasual::Presentation::View::Level {

namespace {

using HyperCasual::Level::Events::TavLevelEvents;

bool IsPressForTheInterface() {
    // A finger may have stayed down since the level before, while another one called up an ad.
    const auto under = engine::PointerEvents::GraphicAt(engine::Input::PointerPosition());
    // A graphic under the pointer counts only while it is drawn. The first test still catches a
    // press that began on the interface and then slid off it.
    return engine::PointerEvents::PressBeganOnUi() || (under && under->IsDrawn());
}

}  // namespace

void TavStartLevelViewBase::Describe(engine::TypeBuilder<TavStartLevelViewBase>& type) {
    type.Base<TavBaseView>().Field("isAutoSkipEnabled", &TavStartLevelViewBase::IsAutoSkipEnabled);
}

void TavStartLevelViewBase::Show() {
    if (!IsAutoSkipEnabled) {
        TavBaseView::Show();
    }
}

void TavStartLevelViewBase::StartLevel() {
    Hide();
    Reactive::KorMessageBus::Publish<TavLevelEvents::OnStart>();
}

void TavStartLevelViewBase::HandleStarted() {
    RegisterEventHandlers();
    if (IsAutoSkipEnabled) {
        StartLevel();
    }
}

void TavStartLevelViewBase::RegisterEventHandlers() {
    Listen<TavLevelEvents::OnLoad>(*this, [this] { HandleOnLoadLevelEvent(); });
}

void TavStartLevelView::StartLevel() {
    // Set before the event goes out, because a press stays held for many frames and HandleFrame
    // would otherwise start the level again in each.
    IsInvokedStartLevel = true;
    TavStartLevelViewBase::StartLevel();
}

void TavStartLevelView::HandleFrame() {
    if (!IsInvokedStartLevel && engine::Input::IsHeld() && !IsPressForTheInterface()) {
        StartLevel();
    }
}

void TavStartLevelButtonView::Describe(engine::TypeBuilder<TavStartLevelButtonView>& type) {
    type.Base<TavStartLevelViewBase>().Field("Button", &TavStartLevelButtonView::Button);
}

void TavStartLevelButtonView::RegisterEventHandlers() {
    // Without the base call the view would not hear OnLoad, and so would not show itself for the
    // next level.
    TavStartLevelViewBase::RegisterEventHandlers();
    if (Button) {
        click_ = Button->Clicked().Subscribe([this] { StartLevel(); });
    }
}

}  // namespace Korvane::HyperCasual::Presentation::View::Level
