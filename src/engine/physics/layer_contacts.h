#pragma once

#include <array>

#include "engine/scene/layers.h"

namespace engine {

/// Which layers meet, from "LayerContacts" in the application settings.
class LayerContacts {
public:
    /// Logs an error for a name that is no layer, and leaves it out.
    LayerContacts();

    /// Only when each allows the other.
    bool Meet(int a, int b) const { return allowed_[a].Includes(b) && allowed_[b].Includes(a); }

private:
    std::array<LayerMask, Layers::kCount> allowed_;
};

}  // namespace engine
