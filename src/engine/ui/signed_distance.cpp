/*
 * Measures how far a point is from line segments, and from the area that they enclose. The
 * distance to the area is the distance to its outline, made negative where the contours wind
 * around the point. A contour that runs against the one around it therefore cuts a hole.
 */
#include "engine/ui/signed_distance.h"

#include <cmath>

namespace engine {

std::vector<Segment> Join(std::span<const Vec2> points) {
    std::vector<Segment> segments;
    // The last point is not joined to the first, so a closed contour has to repeat its first
    // point.
    for (std::size_t i = 1; i < points.size(); ++i) {
        segments.push_back({points[i - 1], points[i]});
    }
    return segments;
}

float DistanceToLines(const Vec2& point, std::span<const Segment> lines) {
    float nearest = kInfinity;
    for (const auto& [from, to] : lines) {
        const Vec2 along = to - from;
        const Vec2 offset = point - from;
        // The lower bound avoids a division by zero for a segment without length, which then
        // counts as its starting point.
        const float t = Clamp01(glm::dot(offset, along) / std::max(glm::dot(along, along), 1e-9f));
        const Vec2 gap = offset - along * t;
        nearest = std::min(nearest, glm::dot(gap, gap));
    }
    return std::sqrt(nearest);
}

float DistanceToArea(const Vec2& point, std::span<const Segment> contours) {
    int winding = 0;
    for (const auto& [from, to] : contours) {
        // Treating both ends alike counts a crossing at a shared corner once, and leaves out level
        // segments, which would divide by zero.
        if ((from.y <= point.y) != (to.y <= point.y) &&
            point.x < Lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y))) {
            winding += to.y > from.y ? 1 : -1;
        }
    }
    const float distance = DistanceToLines(point, contours);
    return winding == 0 ? distance : -distance;
}

}  // namespace engine
