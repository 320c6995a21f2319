/*
 * Binds the nine values of TrainSplineLevel to the names they are described under. A field added
 * to the class needs its own entry in this chain, or the type description will not include it.
 */
#include "game/misc/train_spline_level.h"

namespace Quendal {

void TrainSplineLevel::Describe(engine::TypeBuilder<TrainSplineLevel>& type) {
    type.Field("splinePositioner", &TrainSplineLevel::splinePositioner)
        .Field("meter", &TrainSplineLevel::meter)
        .Field("beginPoint", &TrainSplineLevel::beginPoint)
        .Field("waypoints", &TrainSplineLevel::waypoints)
        .Field("endPoint", &TrainSplineLevel::endPoint)
        .Field("sphereRadius", &TrainSplineLevel::sphereRadius)
        .Field("fontStyle", &TrainSplineLevel::fontStyle)
        .Field("fontSize", &TrainSplineLevel::fontSize)
        .Field("textDistance", &TrainSplineLevel::textDistance);
}

}  // namespace Quendal
