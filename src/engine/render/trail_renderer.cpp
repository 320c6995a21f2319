/*
 * Remembers where an object has been and draws a ribbon through those places. HandleLateFrame adds
 * marks at the front and drops outdated ones from the back, and Draw passes on what Points builds
 * from them.
 */
#include "engine/render/trail_renderer.h"

#include "engine/base/time.h"
#include "engine/scene/transform.h"

namespace engine {

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type) {
    type.Base<RibbonRenderer>()
        .Field("Time", &TrailRenderer::Time)
        .Field("MinVertexDistance", &TrailRenderer::MinVertexDistance);
}

std::vector<Vec3> TrailRenderer::Points() const {
    std::vector<Vec3> points;
    points.reserve(marks_.size() + 1);
    points.push_back(GetTransform().Position());
    const double oldest = Time::Now() - Time;
    double newerTime = Time::Now();
    for (const Mark& mark : marks_) {
        // The end slides towards the next mark, so that the trail does not shorten in jerks.
        const double share =
            mark.Time < oldest ? (newerTime - oldest) / (newerTime - mark.Time) : 1;
        // With the limit at 9.5, a mark of 9.4 behind one of 9.6 gets a share of 0.5. Marks
        // further back clamp to 0 and are skipped as duplicates.
        const Vec3 point = Lerp(points.back(), mark.Position, Clamp01(static_cast<float>(share)));
        if (!NearlyEqual(point, points.back())) {
            points.push_back(point);
        }
        newerTime = mark.Time;
    }
    return points;
}

void TrailRenderer::Draw(DrawList& list) {
    DrawThrough(Points(), list);
}

void TrailRenderer::HandleDisabled() {
    RibbonRenderer::HandleDisabled();
    Clear();
}

void TrailRenderer::HandleLateFrame() {
    const Vec3 position = GetTransform().Position();
    if (marks_.empty() || glm::distance(position, marks_.front().Position) >= MinVertexDistance) {
        marks_.push_front({position, Time::Now()});
    }
    // One outdated mark stays, because Points needs it as the target that the end slides along.
    while (marks_.size() > 1 && marks_[marks_.size() - 2].Time <= Time::Now() - Time) {
        marks_.pop_back();
    }
}

}  // namespace engine
