#pragma once

#include <vector>

#include "engine/reactive/signal.h"
#include "engine/scene/method_binding.h"
#include "engine/ui/control.h"

namespace engine {

class Image;

class Button : public Control {
public:
    static void Describe(TypeBuilder<Button>& type);

    /// The calls that data has tied to the click. They come before the listeners.
    std::vector<MethodBinding> OnClick;

    const Signal<>& Clicked() const { return clicked_; }
    /// Ends every subscription to `Clicked`. The calls of `OnClick` stay.
    void RemoveListeners() { clicked_.Clear(); }

    /// Raises the click, even on a button that is locked or hidden.
    void Click();

    /// The picture that stands for the button: the one that data names as "Image", or else the
    /// first at or below its object.
    Ref<Image> GetImage() const;

protected:
    void HandleClicked() override { Click(); }

private:
    Ref<Image> image_;
    Signal<> clicked_;
};

}  // namespace engine
