#pragma once

#include "engine/base/random.h"
#include "engine/reflect/json.h"

namespace engine {

/// A value that is drawn afresh for each use. In data: `[min, max]`, or one number.
struct FloatRange {
    float Min = 0.0f;
    float Max = 0.0f;

    float Draw(RandomGenerator& random) const { return random.Range(Min, Max); }

    void ReadFrom(const JsonReader& json) {
        if (json.IsNumber()) {
            Min = Max = json.Float();
        } else if (json.IsList() && json.Size() == 2 && json[0].Float() <= json[1].Float()) {
            *this = {json[0].Float(), json[1].Float()};
        } else {
            json.FailExpecting("a number, or a lowest and a highest");
        }
    }
};

}  // namespace engine
