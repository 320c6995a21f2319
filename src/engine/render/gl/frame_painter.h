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
    static constexpr int kSamples = 4;

    void Paint(const FrameContent& frame, const Rect& box);
    void PaintWorld(const FrameContent& frame, const Vec2& size);
    void PaintSky(const View& view);

    FrameContent frame_;
    FrameStats stats_;
    Uploads uploads_;
    MeshPainter meshes_{uploads_, stats_};
    OverlayPainter overlays_{uploads_, stats_};
    Program sky_{kSkyShader};
    VertexArray noVertices_;
    Buffer constants_;
    /// The world is multisampled. Flat things smooth their own edges, and are spared the cost.
    RenderTarget world_{1, 1, true, kSamples};
    RenderTarget screen_{1, 1};
};

}  // namespace engine::gl
