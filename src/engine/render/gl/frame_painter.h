#pragma once

#include "engine/render/gl/mesh_painter.h"
#include "engine/render/gl/overlay_painter.h"

namespace engine::gl {

/// Turns what the running launch shows into pixels.
class FramePainter {
public:
    /// Draws the screen, letterboxed, into a framebuffer of that size.
    FrameStats Draw(GLuint framebuffer, int width, int height, GizmoPass gizmos);

    /// Drivers finish compiling a shader only when it is first used. This uses each, so that no
    /// frame of the game has to wait.
    void WarmUp();

private:
    /// Draws the screen into `box` of a framebuffer.
    void Paint(const FrameContent& frame, GLuint framebuffer, const Rect& box);
    void PaintWorld(const FrameContent& frame);
    void PaintSky(const View& view);
    /// Fills the viewport, whose lower left is at `corner`, with the world, its edges smoothed.
    void PaintSmoothed(const Vec2& corner);
    /// One triangle over the whole target, with no depth test and no blending.
    void PaintFullScreen();

    FrameContent frame_;
    FrameStats stats_;
    Uploads uploads_;
    MeshPainter meshes_{uploads_, stats_};
    OverlayPainter overlays_{uploads_, stats_};
    Program sky_{kSkyShader};
    Program smooth_{kSmoothShader};
    VertexArray noVertices_;
    Buffer constants_;
    /// What the screen canvas shows smooths its own edges, and is drawn after the world's are
    /// smoothed.
    RenderTarget world_{1, 1, true};
};

}  // namespace engine::gl
