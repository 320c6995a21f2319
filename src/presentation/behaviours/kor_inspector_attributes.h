#pragma once

namespace Korvane::Engine {

// Hints for an editor. Attach them with `TypeBuilder::Attribute`.

/// The field is a range, to be set with a slider between these ends.
struct KorMinMaxSliderAttribute {
    float Min = 0.0f;
    float Max = 0.0f;
};

/// The field is shown, but cannot be changed.
struct KorReadonlyAttribute {};

}  // namespace Korvane::Engine
