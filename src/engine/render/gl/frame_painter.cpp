/*
 * Gathers a frame and paints it with OpenGL. The world goes into a target of its own, which is
 * then smoothed into the letterboxed part of the framebuffer, and the flat things of the screen go
 * on top. `WarmUp` sends a made-up frame down the same path. The steps share depth state and the
 * bound framebuffer, so their order counts.
 */
#include "engine/render/gl/frame_painter.h"

#include <deque>
#include <limits>

#include "engine/render/screen.h"

namespace engine::gl {

FrameStats FramePainter::Draw(GLuint framebuffer, int width, int height, GizmoPass gizmos) {
    const Vec2 size(width, height);
    const Rect box = Screen::Letterbox(size);
    stats_ = {};
    uploads_.Sweep();
    frame_.Gather(gizmos);
    // Black for the bars beside the box; when the box fills the target there are none, and the
    // clear is skipped.
    if (box.Size() != size) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    Paint(frame_, framebuffer, box);
    return stats_;
}

void FramePainter::WarmUp() {
    Mesh mesh;
    mesh.SetData({.Vertices = {kRight, kUp, kForward}, .Triangles = {0, 1, 2}});
    Texture picture;
    picture.EditPixels() = Bitmap(2, 2);
    Texture atlas;
    atlas.EditPixels() = Bitmap(2, 2, PixelFormat::Alpha);

    FrameContent frame;
    // Meshes keep pointers to these materials, and a deque, unlike a vector, does not move its
    // elements as it grows at the end.
    std::deque<Material> materials;
    for (const auto& [isTransparent, isShaded] :
         {std::pair(false, false), {false, true}, {true, false}, {true, true}}) {
        for (const float gloss : {0.0f, 1.0f}) {
            for (const PatternKind pattern : {PatternKind::None, PatternKind::Stripes}) {
                Material& material = materials.emplace_back();
                material.IsTransparent = isTransparent;
                material.ReceivesShadows = isShaded;
                material.Pattern.Kind = pattern;
                // Queues run from 1 to 4 * 2 * 2 = 16, a different one for each material.
                const auto queue = static_cast<int>(materials.size());
                frame.Meshes.push_back({&mesh, &material, queue, 0, {.Finish = {gloss, 0, 0}}});
            }
        }
    }
    frame.Outlines = frame.ShadowCasters = {{.Mesh = &mesh}};
    frame.Ribbons[0] = frame.Billboards = std::vector<EffectVertex>(3);

    const Rect area{0, 0, 1, 1};
    for (FlatList* list : {&frame.InWorld, &frame.OnScreen}) {
        // Each kind in a batch of its own, and then all of them in one.
        for (const bool isMixed : {false, true}) {
            // Different clips keep batches apart, so 1, 2 and 3 split the kinds, while the shared
            // 0 lets them join.
            const auto separate = [&](float x) { list->SetClip(Rect{isMixed ? 0 : x}); };
            separate(1);
            list->Add(FlatPanel{area});
            separate(2);
            list->Add(FlatPicture{area}, picture);
            separate(3);
            list->Add(FlatGlyph{area}, atlas);
        }
    }
    const RenderTarget target(16, 16);
    const Rect box{0, 0, 16, 16};
    Paint(frame, target.Id(), box);
    // The first painting had no point light, so a second one follows with one.
    frame.Lights = {{.Range = 1.0f}};
    Paint(frame, target.Id(), box);
}

void FramePainter::Paint(const FrameContent& frame, GLuint framebuffer, const Rect& box) {
    const glm::ivec2 size(box.Size());
    // The target is rebuilt just when the size of the box changes.
    if (world_.Width() != size.x || world_.Height() != size.y) {
        world_ = RenderTarget(size.x, size.y, true);
    }
    Fill(GL_UNIFORM_BUFFER, constants_, std::array{FrameConstants(frame)});
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, constants_);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The sky needs no shadows, so a software renderer fills it while this thread places the
    // shadows' casters, instead of leaving its other threads idle until then.
    world_.Bind();
    // A depth clear has no effect while depth writes are masked, so they are switched on first.
    // Colour needs no clear, as the sky is painted over the whole target.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    PaintSky(frame.View);
    meshes_.PaintShadowMap(frame);
    world_.Bind();
    PaintWorld(frame);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(static_cast<GLint>(box.X), static_cast<GLint>(box.Y), size.x, size.y);
    PaintSmoothed(box.Min());
    glDisable(GL_DEPTH_TEST);
    overlays_.PaintOnScreen(frame, box);
}

void FramePainter::PaintWorld(const FrameContent& frame) {
    meshes_.PaintOutlines(frame);
    meshes_.BeginSurfaces(frame);
    for (const auto& [queue, vertices] : frame.Ribbons) {
        // Ribbons come after the surfaces of their own queue: for queue 3000, all below 3001 are
        // painted first. The map yields queues in rising order, and 64 bits keep the + 1 from
        // overflowing at the largest `int`.
        meshes_.PaintBelow(std::int64_t{queue} + 1);
        overlays_.PaintRibbons(vertices);
    }
    // Paints the surfaces that remain beyond the last ribbon's queue, or all of them if there are
    // no ribbons.
    meshes_.PaintBelow(std::numeric_limits<std::int64_t>::max());
    overlays_.PaintInWorld(
        frame, {0, 0, static_cast<float>(world_.Width()), static_cast<float>(world_.Height())});
    overlays_.PaintBillboards(frame.Billboards);
}

void FramePainter::PaintSky(const View& view) {
    // Gives the sideways reach of the sight at a depth of 1. If an axis has length 2 in clip
    // space, the edge of the view lies half a unit out. The 0 in `w` leaves out the camera's
    // position.
    const auto sight = [&](const Vec3& axis) {
        // A row of the projection is as long as the view is narrow.
        const Vec2 clip(view.WorldToClip * Vec4(axis, 0.0f));
        return Vec4(axis / glm::length(clip), 0.0f);
    };
    sky_.Use();
    sky_.Set("uClipToSight",
             Mat4(sight(view.Right), sight(view.Up), Vec4(view.Forward, 0.0f), Vec4(0.0f)));
    PaintFullScreen();
}

void FramePainter::PaintSmoothed(const Vec2& corner) {
    smooth_.Use();
    const Vec2 size(world_.Width(), world_.Height());
    // For a world of 320 by 180 this is (1/320, 1/180, 319, 179): the size of a pixel, then the
    // last pixel's index.
    smooth_.Set("uPixel", Vec4(1.0f / size, size - 1.0f));
    smooth_.Set("uCorner", Vec4(corner, 0.0f, 0.0f));
    BindTexture(kPictureUnit, world_.Color());
    PaintFullScreen();
}

void FramePainter::PaintFullScreen() {
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    // No vertex data is bound, so the vertex shader has to place the three corners by itself.
    glBindVertexArray(noVertices_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Painting the world after the sky relies on the depth test, so it is switched back on here.
    glEnable(GL_DEPTH_TEST);
    ++stats_.DrawCalls;
}

}  // namespace engine::gl
