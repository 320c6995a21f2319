/*
 * Holds the programs, the shared vertex buffer and the two vertex layouts for drawing effects and
 * flat lists. The public methods choose a program or a matrix and hand over to the two `Paint`
 * overloads, which end in `Draw`.
 */
#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/gl/uploads.h"

namespace engine::gl {

/// Paints what is unlit, blended and made anew for each frame.
class OverlayPainter {
public:
    OverlayPainter(Uploads& uploads, FrameStats& stats);

    void PaintRibbons(const std::vector<EffectVertex>& vertices) { Paint(ribbon_, vertices); }
    void PaintBillboards(const std::vector<EffectVertex>& vertices) { Paint(billboard_, vertices); }

    /// `area` is where the screen lies in the target, in pixels.
    void PaintInWorld(const FrameContent& frame, const Rect& area);
    void PaintOnScreen(const FrameContent& frame, const Rect& area);

private:
    void Paint(const Program& program, const std::vector<EffectVertex>& vertices);
    void Paint(const FlatList& list, const Mat4& toClip, bool isFogged, const Rect& area);
    const Program& ProgramFor(unsigned kinds) const;
    // Takes vertices, not triangles, from the buffer that `Paint` has just filled.
    void Draw(int first, int count);

    Uploads& uploads_;
    FrameStats& stats_;
    Program ribbon_{kEffectShader};
    Program billboard_{kEffectShader, {"SHAPES"}};
    Program panel_{kFlatShader, {"PANEL"}};
    Program picture_{kFlatShader, {"PICTURE"}};
    Program glyph_{kFlatShader, {"GLYPH"}};
    Program mixed_{kFlatShader, {"MIXED"}};
    // Both arrays below read from this buffer, so filling it for one list overwrites the previous
    // one.
    Buffer vertices_;
    VertexArray effectArray_;
    VertexArray flatArray_;
};

}  // namespace engine::gl
