#pragma once

#include "engine/scene/component.h"

namespace Korvane::Engine::Model {

/// The base of components that stand for a region of a scene.
class KorAreaBase : public engine::Component {
protected:
    KorAreaBase() = default;
};

}  // namespace Korvane::Engine::Model
