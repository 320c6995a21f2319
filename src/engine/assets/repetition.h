#pragma once

#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/reflect/json.h"

namespace engine {

/// One of the copies that a "Repeat" or a "Picture" stands for.
struct Repetition {
    /// The child's text, with the copy's own values filled in.
    std::unique_ptr<JsonDocument> Text;
    Vec3 Offset;
};

std::vector<Repetition> ExpandRepeat(const JsonReader& child, const JsonReader& repeat);
std::vector<Repetition> ExpandPicture(const JsonReader& child, const JsonReader& picture);

}  // namespace engine
