#pragma once

#include <functional>
#include <memory>

#include "engine/render/frame_stats.h"
#include "engine/runtime/runtime.h"

namespace engine {

struct WindowOptions {
    /// Called before each step, for a tool to act. The run ends when it returns false.
    std::function<bool()> BeforeStep;
    GizmoPass Gizmos = GizmoPass::None;
};

/// Shows a launch on the display, and connects it to the pointer, the keys and the rest of the
/// device.
class Window {
public:
    /// Throws `Error` when there is no display, or no OpenGL ES 3.
    explicit Window(const std::string& title);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Steps and draws in real time, until the window is closed or the process is told to end.
    void Run(Runtime& runtime, const WindowOptions& options = {});

private:
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace engine
