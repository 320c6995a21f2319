/*
 * Fills a draw list with world labels, gizmo texts and screen canvases, in that order. Labels and
 * canvases share one path: PaintTree walks a tree of graphics and hands each visible one a
 * painter. The list keeps its transform and clip from one graphic to the next, so PaintTree sets
 * both before each paint and clears the clip at its end. Gizmo texts skip the tree and are
 * projected to the screen and laid out one by one.
 */
#include "engine/ui/ui_drawing.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_layout.h"

namespace engine {

namespace {

/// How far, in metres, a label is taken to reach beyond its rectangle.
constexpr float kLabelReach = 8.0f;
constexpr float kGizmoFontSize = 32.0f;
constexpr Rect kWholeScreen{0.0f, 0.0f, Screen::kWidth, Screen::kHeight};

void PaintTree(const Transform& root, FlatList& list) {
    WalkGraphics(root, [&list](Graphic& graphic, const Inherited& inherited) {
        if (graphic.IsDrawn() && inherited.Alpha > 0.0f) {
            const Transform& transform = graphic.GetTransform();
            list.SetTransform(graphic.CoversScreen ? Mat4(1.0f) : transform.LocalToWorld());
            list.SetClip(inherited.Clip);
            Painter painter(list, inherited);
            graphic.Paint(painter,
                          graphic.CoversScreen ? kWholeScreen : RectTransform::RectOf(transform));
        }
    });
    list.SetClip(std::nullopt);
}

/// The topmost object with a graphic at or above `graphic`, all of whose graphics are painted
/// together as one label. Null on a screen canvas.
const Transform* WorldLabelOf(const Graphic& graphic) {
    const Transform* label = nullptr;
    // The walk goes on to the root even after a label is found, because a screen canvas higher up
    // still rules the graphic out.
    for (const Transform* at = &graphic.GetTransform(); at; at = at->Parent().Get()) {
        const auto canvas = at->GetComponent<Canvas>();
        if (canvas && canvas->Space == CanvasSpace::Screen) {
            return nullptr;
        }
        if (at->GetComponent<Graphic>()) {
            label = at;
        }
    }
    return label;
}

bool MaySee(const View& view, const Transform& label) {
    // The diagonal covers the rectangle whichever way it is turned: 3 by 4 at scale 1 gives 5, and
    // 2 * (5 + 8) = 26 on each axis.
    const float size = glm::length(RectTransform::RectOf(label).Size() * Vec2(label.WorldScale()));
    return view.Sees(Bounds::Around(label.Position(), Vec3(2.0f * (size + kLabelReach))));
}

void DrawWorldLabels(DrawList& list) {
    const View& view = list.GetView();
    std::vector<const Transform*> labels;
    for (const Graphic* graphic : Graphic::AllEnabled()) {
        const Transform* label = WorldLabelOf(*graphic);
        // Several graphics can lead to the same label, which must be painted once.
        if (label && MaySee(view, *label) && std::ranges::find(labels, label) == labels.end()) {
            labels.push_back(label);
        }
    }
    // Farthest along the view first, so that nearer labels are painted over them. Equal depths
    // keep the order in which they were found.
    std::ranges::stable_sort(labels, std::ranges::greater(), [&view](const Transform* label) {
        return glm::dot(label->Position(), view.Forward);
    });
    for (const Transform* label : labels) {
        PaintTree(*label, list.InWorld());
    }
}

void DrawGizmoTexts(DrawList& list) {
    for (const Gizmo& gizmo : list.GetGizmos()) {
        const Vec4 clip = list.GetView().WorldToClip * Vec4(gizmo.Position, 1.0f);
        // With w at 0 or less the point is not in front of the camera, and the division below
        // would mirror it or divide by zero.
        if (gizmo.Kind != GizmoKind::Text || clip.w <= 0.0f) {
            continue;
        }
        // Maps -1..1 to the screen: 0 gives half of kSize and 1 gives all of it.
        const Vec2 point = (Vec2(clip) / clip.w + 1.0f) * 0.5f * Screen::kSize;
        TextStyle style;
        style.FontSize = gizmo.FontSize > 0 ? static_cast<float>(gizmo.FontSize) : kGizmoFontSize;
        list.OnScreen().SetTransform(Mat4(1.0f));
        Painter painter(list.OnScreen(), {});
        TextLayout(gizmo.Text, style, {point.x, point.y - gizmo.YOffset, 0.0f, 0.0f})
            .Paint(painter, {gizmo.Color, kBlack});
    }
}

}  // namespace

void DrawUi(DrawList& list) {
    DrawWorldLabels(list);
    DrawGizmoTexts(list);
    for (const Canvas* canvas : Canvas::OnScreen()) {
        PaintTree(canvas->GetTransform(), list.OnScreen());
    }
}

}  // namespace engine
