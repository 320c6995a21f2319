/*
 * Runs a tutorial as a walk over `tutorialItemDefinitions_`, with `index_` as its position: -1
 * before the first step, a valid index at a step, and the list's size at the closing text. The OK
 * button and the completion of an item both lead to `NextTutorialItem`, which leaves the current
 * step and looks for another. `HandleFrame` turns touches into completing or quitting for steps
 * that are handled automatically.
 */
#include "presentation/tutorial/kor_tutorial_controller.h"

#include "engine/input/input.h"

namespace Korvane::Engine::Tutorial {

namespace {

// Zeroes the local position and rotation, so the panel that `Rewind` puts back also lands at its
// parent's origin.
void MoveUnder(engine::Transform& moved, engine::Ref<engine::Transform> parent) {
    moved.SetParent(parent, engine::Keep::LocalPose);
    moved.SetLocalPosition(engine::Vec3(0.0f));
    moved.SetLocalRotation(engine::kNoRotation);
}

}  // namespace

void KorTutorialController::Describe(engine::TypeBuilder<KorTutorialController>& type) {
    type.Field("tutorialItemDefinitions", &KorTutorialController::tutorialItemDefinitions_)
        .Field("pnlInfo", &KorTutorialController::pnlInfo_)
        .Field("btnOk", &KorTutorialController::btnOk_)
        .Field("btnQuit", &KorTutorialController::btnQuit_)
        .Field("txtInfo", &KorTutorialController::txtInfo_)
        .Field("txtTitle", &KorTutorialController::txtTitle_)
        .Field("indicator", &KorTutorialController::indicator_)
        .Field("lastInfoText", &KorTutorialController::lastInfoText_);
}

void KorTutorialController::Open() {
    // A walk that was switched off, not closed, has left the OK button hidden.
    if (index_ >= 0) {
        Rewind();
    }
    // Read after the rewind, which returns the panel first. Otherwise a step's point could be
    // remembered as the original parent.
    initialInfoPanelParent_ = pnlInfo_->Parent();

    // `Open` runs at every activation. Without the removal, handlers of earlier openings could
    // pile up and one click could advance several steps.
    btnOk_->RemoveListeners();
    btnQuit_->RemoveListeners();
    btnOk_->Clicked().Subscribe([this] { NextTutorialItem(); }).AddTo(Lifetime());
    btnQuit_->Clicked().Subscribe([this] { Close(); }).AddTo(Lifetime());
}

void KorTutorialController::Close() {
    Rewind();
    GetSceneObject().SetActive(false);
}

void KorTutorialController::Rewind() {
    LeaveStep();
    index_ = -1;
    ShowOkButtonInsteadOfIndicator(true);
    MoveUnder(*pnlInfo_, initialInfoPanelParent_);
}

// With three definitions, the second disabled, the first OK click moves `index_` from -1 to 0,
// completing that step moves it to 2, and the next completion to 3, the count, which shows the
// closing text. One more click makes it 4, and the tutorial closes. An empty list goes straight to
// the closing text.
void KorTutorialController::NextTutorialItem() {
    LeaveStep();
    const auto count = std::ssize(tutorialItemDefinitions_);
    while (++index_ < count) {
        const KorTutorialItemDefinition& definition = tutorialItemDefinitions_[index_];
        if (!definition.IsEnabled) {
            continue;
        }
        const engine::Ref<KorTutorialItem> item = definition.FindItem();
        if (!item) {
            // `index_` stays at this step, so another call goes on with the one after it.
            return;
        }
        if (item->IsEnabled) {
            StartStep(definition, *item);
            return;
        }
    }
    if (index_ == count) {
        ShowOkButtonInsteadOfIndicator(true);
        txtInfo_->SetText(lastInfoText_);
    } else {
        Close();
    }
}

void KorTutorialController::StartStep(const KorTutorialItemDefinition& definition,
                                      KorTutorialItem& item) {
    // Points into `tutorialItemDefinitions_`, so the list must not change while a step runs.
    currentItemDefinition_ = &definition;
    currentItem_ = &item;
    ShowOkButtonInsteadOfIndicator(false);
    MoveUnder(*indicator_, definition.IndicatorPoint);
    MoveUnder(*pnlInfo_, definition.InfoPanelPoint);

    // Subscribed before `Execute`, because a handler of the start may complete the item at once.
    // `NextTutorialItem` then runs inside `Execute`, and on return `currentItemDefinition_` is
    // null or belongs to another step.
    itemCompletion_ = item.OnCompleted().Subscribe([this] { NextTutorialItem(); });
    item.Execute();
    // A handler may have set the text just now, or even completed the step.
    if (currentItemDefinition_ == &definition) {
        txtInfo_->SetText(item.Text);
    }
}

void KorTutorialController::LeaveStep() {
    // Keeps a late completion of the item being left from advancing the walk.
    itemCompletion_.Dispose();
    currentItemDefinition_ = nullptr;
    currentItem_ = nullptr;
    isWaitingForTouchEnd_ = false;
}

void KorTutorialController::ShowOkButtonInsteadOfIndicator(bool showOk) const {
    btnOk_->GetSceneObject().SetActive(showOk);
    indicator_->GetSceneObject().SetActive(!showOk);
}

engine::Ref<engine::RectTransform> KorTutorialController::CurrentItemTarget() const {
    if (currentItemDefinition_ && currentItemDefinition_->Target) {
        return currentItemDefinition_->Target;
    }
    return currentItem_ ? currentItem_->Target : nullptr;
}

void KorTutorialController::HandleFrame() {
    const auto target = CurrentItemTarget();
    const auto touches = engine::Input::Touches();
    // A target implies a running step, as the definition and the item are set and cleared
    // together, so the definition can be read here.
    if (!target || !currentItemDefinition_->IsAutoHandled || touches.empty()) {
        return;
    }
    const engine::Touch& touch = touches.front();
    // A press counts by where it begins. Inside the target it completes the step when the touch
    // ends, wherever that is; outside it clicks the quit button.
    if (!isWaitingForTouchEnd_ && touch.Phase == engine::TouchPhase::Began) {
        isWaitingForTouchEnd_ = target->ContainsScreenPoint(touch.Position);
        if (!isWaitingForTouchEnd_) {
            btnQuit_->Click();
        }
    } else if (isWaitingForTouchEnd_ && touch.Phase == engine::TouchPhase::Ended) {
        isWaitingForTouchEnd_ = false;
        if (currentItem_) {
            currentItem_->Complete();
        }
    }
}

}  // namespace Korvane::Engine::Tutorial
