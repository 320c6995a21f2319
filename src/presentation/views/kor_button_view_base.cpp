/*
 * Delays a button's action until its punch has run. Each click kills the running tween, and with
 * it the pending `HandleOnClick`, before starting another.
 */
#include "presentation/views/kor_button_view_base.h"

#include "core/tweening/kor_punch_ext.h"

namespace Korvane::Engine::Presentation::View {

void KorButtonViewBase::HandleCreated() {
    Button = GetComponent<engine::Button>();
    RegisterEventHandlers();
}

void KorButtonViewBase::RegisterEventHandlers() {
    clicks_ = Button->Clicked().Subscribe([this] { HandleOnClickWithAnimation(); });
}

void KorButtonViewBase::UnRegisterEventHandlers() {
    clicks_.Dispose();
    // Also drops a pending action, which would otherwise use this view after its destruction.
    tween_.Kill();
}

void KorButtonViewBase::HandleOnClickWithAnimation() {
    tween_.Kill();
    tween_ = Tweening::Extensions::KorTransformExt::DoPunchScale(Button->GetTransform(),
                                                                 [this] { HandleOnClick(); });
}

}  // namespace Korvane::Engine::Presentation::View
