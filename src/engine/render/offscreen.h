#pragma once

#include <memory>

#include "engine/render/bitmap.h"
#include "engine/render/frame_stats.h"

namespace engine {

/// Draws the running launch into memory, as a window of that size would show it. It needs no
/// display, and may outlast a launch.
class Offscreen {
public:
    /// Throws `Error` when there is no OpenGL ES 3.
    explicit Offscreen(int width = 540, int height = 960);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    /// Returns once the last pixel is drawn.
    FrameStats Draw(GizmoPass gizmos = GizmoPass::None);

    /// The frame last drawn.
    Bitmap ReadPixels() const;

private:
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace engine
