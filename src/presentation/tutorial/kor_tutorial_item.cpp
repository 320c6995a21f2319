/*
 * Keeps the run state of a tutorial item and signals its start and end. `Execute` and `Complete`
 * set the flags before they emit, so a handler that asks the item sees the new state. The handler
 * base forwards both signals to virtual methods of its subclasses.
 */
#include "presentation/tutorial/kor_tutorial_item.h"

namespace Korvane::Engine::Tutorial {

void KorTutorialItemIdentifier::Describe(engine::TypeBuilder<KorTutorialItemIdentifier>& type) {
    type.Field("id", &KorTutorialItemIdentifier::Id);
}

void KorTutorialItem::Describe(engine::TypeBuilder<KorTutorialItem>& type) {
    type.Field("isEnabled", &KorTutorialItem::IsEnabled)
        .Field("target", &KorTutorialItem::Target)
        .Field("Text", &KorTutorialItem::Text)
        .Method("Complete", &KorTutorialItem::Complete);
}

void KorTutorialItem::Execute() {
    isCompleted_ = false;
    isRunning_ = true;
    InvokeOnStarted();
}

// Emits at each call, even if the item is not running.
void KorTutorialItem::Complete() {
    isCompleted_ = true;
    isRunning_ = false;
    InvokeOnCompleted();
}

void KorTutorialItemHandlerBase::HandleStarted() {
    TutorialItem()->OnCompleted().Subscribe([this] { WhenCompleted(); }).AddTo(Lifetime());
    TutorialItem()->OnStarted().Subscribe([this] { WhenStarted(); }).AddTo(Lifetime());
}

}  // namespace Korvane::Engine::Tutorial
