#pragma once

#include <vector>

#include "engine/scene/transform.h"

namespace Quendal {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

/// The values of a level laid out along a spline. It has no behaviour.
class TrainSplineLevel : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TrainSplineLevel>& type);

    engine::Ref<engine::Component> splinePositioner;
    float meter = 0.0f;
    engine::Ref<engine::Transform> beginPoint;
    std::vector<engine::Vec3> waypoints;
    engine::Vec3 endPoint{0.0f};
    float sphereRadius = 0.3f;
    FontStyle fontStyle = FontStyle::Normal;
    int fontSize = 20;
    float textDistance = 2.0f;
};

}  // namespace Quendal
