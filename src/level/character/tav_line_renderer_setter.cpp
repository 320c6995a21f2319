/*
 * Redraws a two-point line from the start to the target when the component starts, every frame,
 * and at once when the target changes.
 */
#include "level/character/tav_line_renderer_setter.h"

namespace Korvane::HyperCasual::Drawing {

void TavLineRendererSetter::Describe(engine::TypeBuilder<TavLineRendererSetter>& type) {
    type.Field("startPoint", &TavLineRendererSetter::startPoint_)
        .Field("targetPoint", &TavLineRendererSetter::targetPoint_);
}

void TavLineRendererSetter::SetTarget(engine::Ref<engine::Transform> target) {
    targetPoint_ = target;
    Stretch();
}

void TavLineRendererSetter::Stretch() {
    // Fetched on first use, because SetTarget() may be called before the component has started.
    if (!line_) {
        line_ = GetComponent<engine::LineRenderer>();
    }
    if (targetPoint_) {
        line_->Points = {startPoint_->Position(), targetPoint_->Position()};
    } else {
        line_->Points.clear();
    }
}

}  // namespace Korvane::HyperCasual::Drawing
