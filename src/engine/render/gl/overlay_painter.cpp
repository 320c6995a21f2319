/*
 * Draws effects and flat lists as plain triangles with premultiplied blending. Both kinds pass
 * through one streaming vertex buffer, refilled for each list, with a vertex array for each
 * layout. A flat list is uploaded once and then drawn batch by batch, each with its own program,
 * textures and clip. `Draw` sets the blending, culling and depth mask, so these paints can come
 * between passes that set them otherwise.
 */
#include "engine/render/gl/overlay_painter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/screen.h"

namespace engine::gl {

namespace {

// Maps a clip in screen units to pixels of the target. With an area that starts at 100 and is 800
// wide, the middle of the screen falls on pixel 500. Clamping the share keeps the clip inside the
// area, off the bars beside it.
void Clip(const std::optional<Rect>& clip, const Rect& area) {
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (clip) {
        const auto toPixel = [&](const Vec2& point) {
            const Vec2 share = glm::clamp(point / Screen::kSize, 0.0f, 1.0f);
            return glm::ivec2(glm::round(area.Min() + share * area.Size()));
        };
        const glm::ivec2 min = toPixel(clip->Min());
        // A clip that is inside out becomes empty, as `glScissor` rejects a negative size.
        const glm::ivec2 extent = glm::max(toPixel(clip->Max()) - min, 0);
        glScissor(min.x, min.y, extent.x, extent.y);
    }
}

}  // namespace

OverlayPainter::OverlayPainter(Uploads& uploads, FrameStats& stats)
    : uploads_(uploads), stats_(stats) {
    // An attribute pointer records the buffer bound at the time, so this comes before both
    // layouts. `Fill` later replaces the content under the same name, which keeps the pointers
    // valid.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindVertexArray(effectArray_);
    SetAttributes({{0, 3, offsetof(EffectVertex, Position)},
                   {1, 4, offsetof(EffectVertex, Color), GL_UNSIGNED_BYTE},
                   {2, 3, offsetof(EffectVertex, Form)}},
                  sizeof(EffectVertex));
    glBindVertexArray(flatArray_);
    SetAttributes({{0, 3, offsetof(FlatList::Vertex, Position)},
                   {1, 2, offsetof(FlatList::Vertex, Point)},
                   {2, 4, offsetof(FlatList::Vertex, Fill), GL_UNSIGNED_BYTE},
                   {3, 4, offsetof(FlatList::Vertex, Rim), GL_UNSIGNED_BYTE},
                   {4, 4, offsetof(FlatList::Vertex, Form)},
                   {5, 2, offsetof(FlatList::Vertex, Style)}},
                  sizeof(FlatList::Vertex));
}

void OverlayPainter::PaintInWorld(const FrameContent& frame, const Rect& area) {
    // So that a label can lie right on a surface.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -4.0f);
    Paint(frame.InWorld, frame.View.WorldToClip, true, area);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void OverlayPainter::PaintOnScreen(const FrameContent& frame, const Rect& area) {
    Mat4 toClip = glm::ortho(0.0f, Screen::kWidth, 0.0f, Screen::kHeight);
    // Clearing the z column gives every point a clip depth of 0, so its own z cannot push it past
    // the near or far plane.
    toClip[2] = Vec4(0.0f);
    Paint(frame.OnScreen, toClip, false, area);
}

void OverlayPainter::Paint(const Program& program, const std::vector<EffectVertex>& vertices) {
    if (!vertices.empty()) {
        program.Use();
        glBindVertexArray(effectArray_);
        Fill(GL_ARRAY_BUFFER, vertices_, vertices);
        Draw(0, static_cast<int>(vertices.size()));
    }
}

void OverlayPainter::Paint(const FlatList& list, const Mat4& toClip, bool isFogged,
                           const Rect& area) {
    glBindVertexArray(flatArray_);
    Fill(GL_ARRAY_BUFFER, vertices_, list.Vertices());
    for (const FlatList::Batch& batch : list.Batches()) {
        const Program& program = ProgramFor(batch.Kinds);
        program.Use();
        // Uniforms belong to a program, and batches may switch programs, so they are set each
        // time.
        program.Set("uToClip", toClip);
        program.Set("uFogShare", Vec4(isFogged ? 1.0f : 0.0f));
        uploads_.Bind(kPictureUnit, batch.Picture, GL_CLAMP_TO_EDGE);
        uploads_.Bind(kAtlasUnit, batch.Atlas, GL_CLAMP_TO_EDGE);
        Clip(batch.Clip, area);
        Draw(batch.First, batch.Count);
    }
    // A scissor left on would also cut later draws and clears.
    glDisable(GL_SCISSOR_TEST);
}

// A batch of a single kind gets a program with just that code. Any other value, such as a mix of
// kinds, gets the one that works out all three for each pixel.
const Program& OverlayPainter::ProgramFor(unsigned kinds) const {
    switch (kinds) {
        case FlatList::kPanel:
            return panel_;
        case FlatList::kPicture:
            return picture_;
        case FlatList::kGlyph:
            return glyph_;
        default:
            return mixed_;
    }
}

void OverlayPainter::Draw(int first, int count) {
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Colours arrive already multiplied by their alpha, so a colour with alpha 0 adds light
    // without covering what lies behind.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, first, count);
    ++stats_.DrawCalls;
    stats_.Triangles += count / 3;
}

}  // namespace engine::gl
