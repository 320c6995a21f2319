/*
 * Turns a row of points into a band of triangles that faces the camera. DrawThrough first measures
 * the whole length, then walks the points and lays one or more rungs at each, with width and
 * colour taken at the share of the length covered so far. AddSpan joins a rung to the one before
 * it, and AddCap rounds off the first and the last.
 */
#include "engine/render/ribbon_renderer.h"

#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

namespace {

/// A cut across the band, from `Center - Side` to `Center + Side`.
struct Rung {
    Vec3 Center;
    Vec3 Side;
    engine::Color Color;
};

/// Rounds off an end with half a disc, which bulges towards `outwards`.
void AddCap(const Rung& rung, const Vec3& outwards, int vertices, int queue, DrawList& list) {
    const Vec3 bulge = outwards * glm::length(rung.Side);
    Vec3 previous = rung.Center + rung.Side;
    // A fan around the centre, from the plus side to the minus side. One vertex gives two
    // triangles, at angles of a half and a whole kPi; zero or fewer gives no cap.
    for (int step = 1; vertices > 0 && step <= vertices + 1; ++step) {
        const float angle = kPi * static_cast<float>(step) / static_cast<float>(vertices + 1);
        const Vec3 next = rung.Center + rung.Side * std::cos(angle) + bulge * std::sin(angle);
        list.AddTriangle({rung.Center, previous, next}, {rung.Color, rung.Color, rung.Color},
                         queue);
        previous = next;
    }
}

void AddSpan(const Rung& a, const Rung& b, int queue, DrawList& list) {
    list.AddTriangle({a.Center - a.Side, a.Center + a.Side, b.Center + b.Side},
                     {a.Color, a.Color, b.Color}, queue);
    list.AddTriangle({a.Center - a.Side, b.Center + b.Side, b.Center - b.Side},
                     {a.Color, b.Color, b.Color}, queue);
}

}  // namespace

void RibbonRenderer::Describe(TypeBuilder<RibbonRenderer>& type) {
    type.Base<Renderer>()
        .Field("Width", &RibbonRenderer::Width)
        .Field("WidthCurve", &RibbonRenderer::WidthCurve)
        .Field("ColorGradient", &RibbonRenderer::ColorGradient)
        .Field("CornerVertices", &RibbonRenderer::CornerVertices)
        .Field("EndCapVertices", &RibbonRenderer::EndCapVertices);
}

void RibbonRenderer::DrawThrough(std::span<const Vec3> points, DrawList& list) const {
    float length = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) {
        length += glm::distance(points[i - 1], points[i]);
    }
    // Also catches an empty span or a single point, so that `last` cannot wrap around and the
    // divisions by length are sound.
    if (length == 0.0f) {
        return;
    }

    const Material& material = MaterialToDraw(0);
    const int queue = material.RenderQueue.value_or(Material::kTransparentQueue);
    const std::size_t last = points.size() - 1;
    float covered = 0.0f;
    std::optional<Rung> previous;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec3& point = points[i];
        const Vec3 toCamera = Normalized(list.GetView().Position - point);
        const Vec3 before = i > 0 ? point - points[i - 1] : Vec3(0.0f);
        const Vec3 after = i < last ? points[i + 1] - point : Vec3(0.0f);
        const Vec3 sideBefore = Normalized(glm::cross(before, toCamera));
        const Vec3 sideAfter = Normalized(glm::cross(after, toCamera));

        covered += glm::length(before);
        const float halfWidth = Width * WidthCurve.Evaluate(covered / length, 1.0f) / 2;
        const Color color = material.Color * ColorGradient.Evaluate(covered / length, kWhite);

        const bool isEnd = i == 0 || i == last;
        // Only an inner point whose two sides differ by more than about 2.5 degrees gets extra
        // rungs. With CornerVertices at 2, three rungs are laid, at shares 0, 0.5 and 1; without
        // turns, a single one lies halfway.
        const int turns = isEnd || glm::dot(sideBefore, sideAfter) > 0.999f ? 0 : CornerVertices;
        for (int turn = 0; turn <= std::max(turns, 0); ++turn) {
            const float share =
                turns > 0 ? static_cast<float>(turn) / static_cast<float>(turns) : 0.5f;
            const Vec3 side = Normalized(Lerp(sideBefore, sideAfter, share));
            const Rung rung{point, side * halfWidth, color};
            if (previous) {
                AddSpan(*previous, rung, queue, list);
            }
            if (isEnd) {
                // Crossing back with the view direction gives the way along the path, flattened to
                // face the camera. The first cap has to bulge the other way.
                const Vec3 onwards = glm::cross(toCamera, side);
                AddCap(rung, i == 0 ? -onwards : onwards, EndCapVertices, queue, list);
            }
            // Rungs of one corner are joined to each other too, which fills the wedge on its
            // outside.
            previous = rung;
        }
    }
}

}  // namespace engine
