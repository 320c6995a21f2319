#pragma once

#include <functional>
#include <optional>

#include "engine/ui/graphic.h"

namespace engine {

/// What the canvas groups, controls and lists at and above an object do to its graphics.
struct Inherited {
    float Alpha = 1.0f;
    bool BlocksRaycasts = true;
    bool IsPressed = false;
    bool IsLocked = false;
    /// The part of the screen that a list keeps its panels to.
    std::optional<Rect> Clip;
};

/// Visits the enabled graphics at and below `root`, from the bottom to the top. It leaves out the
/// screen canvases below `root`, which have their own place in the order.
void WalkGraphics(const Transform& root,
                  const std::function<void(Graphic&, const Inherited&)>& visit);

}  // namespace engine
