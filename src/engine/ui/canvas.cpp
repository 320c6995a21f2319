/*
 * Keeps a per-launch list of enabled canvases, appended to on enabling and erased from on
 * disabling, and derives the drawing order of the screen canvases from it. Validating or enabling
 * a screen canvas also fits it to the screen.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/base/launch.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

struct EnabledCanvases {
    std::vector<Canvas*> OldestFirst;
};

}  // namespace

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Field("Space", &Canvas::Space).Field("SortingOrder", &Canvas::SortingOrder);
}

std::vector<Canvas*> Canvas::OnScreen() {
    std::vector<Canvas*> canvases = PerLaunch<EnabledCanvases>().OldestFirst;
    std::erase_if(canvases, [](Canvas* canvas) { return canvas->Space != CanvasSpace::Screen; });
    // The sort must be stable, because equal orders then keep the order of enabling: with orders
    // 1, 0, 1 the second canvas comes first and the third ends on top.
    std::ranges::stable_sort(canvases, {}, &Canvas::SortingOrder);
    return canvases;
}

void Canvas::HandleValidated() {
    CoverScreen();
}

void Canvas::HandleEnabled() {
    CoverScreen();
    PerLaunch<EnabledCanvases>().OldestFirst.push_back(this);
}

void Canvas::HandleDisabled() {
    std::erase(PerLaunch<EnabledCanvases>().OldestFirst, this);
}

void Canvas::CoverScreen() const {
    if (Space != CanvasSpace::Screen) {
        return;
    }
    if (const auto rect = GetComponent<RectTransform>()) {
        rect->SetAnchors({});
        rect->SetPivot(Vec2(0.5f));
        rect->SetSize(Screen::kSize);
    }
    GetTransform().SetPosition(Vec3(Screen::kSize * 0.5f, 0.0f));
}

}  // namespace engine
