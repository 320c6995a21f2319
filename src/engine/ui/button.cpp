/*
 * Turns a click into the calls bound by data first and the listeners after, guarding each bound
 * call separately so that one failure leaves the rest to run.
 */
#include "engine/ui/button.h"

#include "engine/ui/image.h"

namespace engine {

void Button::Describe(TypeBuilder<Button>& type) {
    type.Base<Control>().Field("OnClick", &Button::OnClick).Field("Image", &Button::image_);
}

void Button::Click() {
    for (const MethodBinding& binding : OnClick) {
        Guarded([&] { binding.Call(); }, this);
    }
    clicked_.Emit();
}

Ref<Image> Button::GetImage() const {
    return image_ ? image_ : GetComponentInChildren<Image>(Search::IncludeInactive);
}

}  // namespace engine
