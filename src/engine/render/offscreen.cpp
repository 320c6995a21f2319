/*
 * Owns a hidden video setup, context and render target, draws frames into that target and reads
 * them back. Both operations make the context current first, as another may have been in use.
 */
#include "engine/render/offscreen.h"

#include "engine/render/gl/context.h"
#include "engine/render/gl/frame_painter.h"

namespace engine {

struct Offscreen::State {
    State(int width, int height) : Target(width, height) {}
    // Runs before the members are destroyed, so the painter and target are released in their own
    // context. Members go in reverse order, which is why the context is declared before them.
    ~State() { Context.MakeCurrent(); }

    // Nobody reads events here, so a signal must not be turned into one.
    gl::Subsystem Video{SDL_INIT_VIDEO,
                        {{SDL_HINT_VIDEODRIVER, "offscreen"}, {SDL_HINT_NO_SIGNAL_HANDLERS, "1"}}};
    gl::Context Context{"", 1, 1, 0};
    gl::RenderTarget Target;
    gl::FramePainter Painter;
};

Offscreen::Offscreen(int width, int height) : state_(std::make_unique<State>(width, height)) {}

Offscreen::~Offscreen() = default;

FrameStats Offscreen::Draw(GizmoPass gizmos) {
    state_->Context.MakeCurrent();
    const gl::RenderTarget& target = state_->Target;
    const FrameStats stats =
        state_->Painter.Draw(target.Id(), target.Width(), target.Height(), gizmos);
    glFinish();
    return stats;
}

Bitmap Offscreen::ReadPixels() const {
    state_->Context.MakeCurrent();
    state_->Target.Bind();
    Bitmap pixels(state_->Target.Width(), state_->Target.Height());
    const std::span<std::uint8_t> bytes = pixels.Bytes();
    // OpenGL returns the bottom row first. Four bytes per pixel keep each row a multiple of the
    // default pack alignment, so no padding is written.
    glReadPixels(0, 0, pixels.Width(), pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    // Blending leaves an alpha behind that a window would ignore.
    for (std::size_t alpha = 3; alpha < bytes.size(); alpha += 4) {
        bytes[alpha] = 255;
    }
    return pixels;
}

}  // namespace engine
