/*
 * Raises its canvas above those found in the scene at its creation, makes it opaque and lets it
 * take input, and undoes the last two at destruction.
 */
#include "presentation/views/kor_boot_view.h"

#include <algorithm>

#include "core/extensions/kor_component_ext.h"

namespace Korvane::Engine::Presentation::View {

void KorBootView::Describe(engine::TypeBuilder<KorBootView>& type) {
    type.Base<KorBaseView>().Field("canvas", &KorBootView::canvas_);
}

engine::Canvas& KorBootView::Canvas() {
    if (!canvas_) {
        canvas_ = Extensions::KorComponentExt::GetOrAddComponent<engine::Canvas>(*this);
    }
    return *canvas_;
}

void KorBootView::HandleCreated() {
    int highest = Canvas().SortingOrder;
    for (const auto& canvas : engine::SceneObject::FindAll<engine::Canvas>()) {
        highest = std::max(highest, canvas->SortingOrder);
    }
    // With its own order at 0 and others at 3 and 7, the canvas gets 8. The addition saturates, so
    // the highest integer does not wrap round to the lowest.
    Canvas().SortingOrder = engine::SaturatingAdd(highest, 1);
    CanvasGroup().Alpha = 1.0f;
    SetTakesInput(true);
}

void KorBootView::HandleDestroyed() {
    CanvasGroup().Alpha = 0.0f;
    SetTakesInput(false);
}

}  // namespace Korvane::Engine::Presentation::View
