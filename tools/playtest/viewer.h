#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/offscreen.h"

namespace playtest {

/// What drawing a number of frames took.
struct DrawingCosts {
    std::vector<double> FrameMs;
    int MostDrawCalls = 0;
};

/// Draws off screen: the frames that are saved as pictures, and on request all the others.
class Viewer {
public:
    /// With no `shotDirectory` nothing is saved.
    Viewer(bool drawsEveryFrame, std::filesystem::path shotDirectory, engine::GizmoPass gizmos);

    /// Call it after each frame, with a name for the picture if this one is to be saved.
    void Show(const std::optional<std::string>& shotName);

    /// Of the frames since the last call.
    DrawingCosts TakeCosts();

private:
    bool drawsEveryFrame_;
    std::filesystem::path shotDirectory_;
    engine::GizmoPass gizmos_;
    std::optional<engine::Offscreen> screen_;
    DrawingCosts costs_;
};

}  // namespace playtest
