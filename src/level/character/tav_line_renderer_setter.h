#pragma once

#include "engine/render/line_renderer.h"
#include "engine/scene/transform.h"

namespace Korvane::HyperCasual::Drawing {

/// Stretches the line on its object between two transforms, and hides it while it has no target.
class TavLineRendererSetter : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TavLineRendererSetter>& type);

    void SetTarget(engine::Ref<engine::Transform> target);

protected:
    void HandleStarted() override { Stretch(); }
    void HandleFrame() override { Stretch(); }

private:
    void Stretch();

    engine::Ref<engine::Transform> startPoint_;
    engine::Ref<engine::Transform> targetPoint_;
    engine::Ref<engine::LineRenderer> line_;
};

}  // namespace Korvane::HyperCasual::Drawing
