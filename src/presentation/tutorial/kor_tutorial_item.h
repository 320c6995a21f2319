#pragma once

#include <string>

#include "engine/reactive/signal.h"
#include "engine/ui/rect_transform.h"

namespace Korvane::Engine::Tutorial {

/// Lets a step find its item by an id, where it cannot hold a reference.
class KorTutorialItemIdentifier : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<KorTutorialItemIdentifier>& type);

    std::string Id;
};

/// On the element of the interface that a step of the tutorial explains.
class KorTutorialItem : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<KorTutorialItem>& type);

    /// When false, its step is skipped.
    bool IsEnabled = true;
    /// Where to tap, for a step that names no target of its own.
    engine::Ref<engine::RectTransform> Target;
    /// Shown while its step runs.
    std::string Text;

    engine::Ref<KorTutorialItemIdentifier> Identifier() const {
        return GetComponent<KorTutorialItemIdentifier>();
    }

    bool IsRunning() const { return isRunning_; }
    bool IsCompleted() const { return isCompleted_; }

    const engine::Signal<>& OnStarted() const { return onStarted_; }
    const engine::Signal<>& OnCompleted() const { return onCompleted_; }

    virtual void Execute();
    virtual void Complete();

protected:
    virtual void InvokeOnStarted() { onStarted_.Emit(); }
    virtual void InvokeOnCompleted() { onCompleted_.Emit(); }

private:
    bool isRunning_ = false;
    bool isCompleted_ = false;
    engine::Signal<> onStarted_;
    engine::Signal<> onCompleted_;
};

/// The base of behaviour that goes with the start and the end of the item on its object.
class KorTutorialItemHandlerBase : public engine::Component {
public:
    engine::Ref<KorTutorialItem> TutorialItem() const { return GetComponent<KorTutorialItem>(); }

protected:
    KorTutorialItemHandlerBase() = default;

    void HandleStarted() override;

    virtual void WhenStarted() {}
    virtual void WhenCompleted() {}
};

}  // namespace Korvane::Engine::Tutorial
