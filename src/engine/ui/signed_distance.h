#pragma once

#include <span>
#include <vector>

#include "engine/math/math.h"

namespace engine {

struct Segment {
    Vec2 From;
    Vec2 To;
};

/// The segments from each point to the next.
std::vector<Segment> Join(std::span<const Vec2> points);

float DistanceToLines(const Vec2& point, std::span<const Segment> lines);

/// To the edge of the area that closed contours wind around: negative inside it.
float DistanceToArea(const Vec2& point, std::span<const Segment> contours);

}  // namespace engine
