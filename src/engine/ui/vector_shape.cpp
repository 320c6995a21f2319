/*
 * Reads a shape from JSON and answers how far a point lies from its edge. ReadFrom stores the form
 * as a box, segments or nested shapes, with a rounding radius and one inverse placement for each
 * copy. DistanceTo takes the point through each placement, measures the bare form there, keeps the
 * smallest result and subtracts the rounding. The parts of a union answer through the same
 * DistanceTo, with placements and rounding of their own.
 */
#include "engine/ui/vector_shape.h"

#include <cmath>

namespace engine {

namespace {

constexpr int kArcSteps = 24;
constexpr int kMostCopies = 64;

template <class T>
void ReadIfPresent(T& value, const JsonReader& json, std::string_view name) {
    if (const auto member = json.Find(name)) {
        ReadValue(value, *member);
    }
}

Vec2 Direction(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

// The columns of a turn followed by a move. There is no scaling, so a distance measured in the
// form's space also holds in the sprite's.
glm::mat3 Placement(const Vec2& position, float degrees) {
    const Vec2 right = Direction(degrees);
    return {Vec3(right, 0), Vec3(-right.y, right.x, 0), Vec3(position, 1)};
}

std::vector<Vec2> ReadPoints(const JsonReader& json) {
    if (json.Size() < 2) {
        json.FailExpecting("two points or more");
    }
    return ReadAs<std::vector<Vec2>>(json);
}

}  // namespace

void VectorShape::ReadFrom(const JsonReader& json) {
    json.AllowOnly({"Circle", "Box", "Polygon", "Line", "Arc", "Union", "Round", "At", "Turn",
                    "Copies", "Color", "BottomColor", "Outline", "OutlineColor", "Blur", "Erase"});
    ReadIfPresent(Color, json, "Color");
    ReadIfPresent(BottomColor, json, "BottomColor");
    ReadIfPresent(Outline, json, "Outline");
    ReadIfPresent(OutlineColor, json, "OutlineColor");
    ReadIfPresent(Blur, json, "Blur");
    ReadIfPresent(Erase, json, "Erase");
    // Must come before ReadForm, which adds a circle's radius to round_ and takes round_ off a
    // box.
    ReadIfPresent(round_, json, "Round");
    ReadForm(json);

    Vec2 at(0.0f);
    float turn = 0.0f;
    ReadIfPresent(at, json, "At");
    ReadIfPresent(turn, json, "Turn");
    const auto copies = json.Find("Copies");
    const auto count = copies ? copies->Integer(1, kMostCopies) : 1;
    for (int copy = 0; copy < count; ++copy) {
        // Copies stand evenly around the origin: 4 of them turn by 0, 90, 180 and 270 degrees,
        // after At and Turn have been applied.
        const float around = 360.0f * static_cast<float>(copy) / static_cast<float>(count);
        placements_.push_back(glm::inverse(Placement(Vec2(0.0f), around) * Placement(at, turn)));
    }
}

float VectorShape::DistanceTo(const Vec2& point) const {
    float nearest = kInfinity;
    for (const glm::mat3& placement : placements_) {
        nearest = std::min(nearest, DistanceToForm(Vec2(placement * Vec3(point, 1.0f))));
    }
    return nearest - round_;
}

void VectorShape::ReadForm(const JsonReader& json) {
    if (const auto circle = json.Find("Circle")) {
        // A circle is a box of no size whose rounding is the radius.
        round_ += circle->Float();
    } else if (const auto box = json.Find("Box")) {
        // DistanceTo grows the box by round_ again: 10 by 6 with Round 1 is kept as half sizes 4
        // and 2, and ends up at 5 and 3.
        halfSize_ = glm::max(ReadAs<Vec2>(*box) * 0.5f - round_, 0.0f);
    } else if (const auto polygon = json.Find("Polygon")) {
        form_ = Form::Polygon;
        segments_ = Join(ReadPoints(*polygon));
        segments_.push_back({segments_.back().To, segments_.front().From});
    } else if (const auto line = json.Find("Line")) {
        form_ = Form::Line;
        segments_ = Join(ReadPoints(*line));
    } else if (const auto arc = json.Find("Arc")) {
        const auto values = ReadAs<Vec3>(*arc);
        std::vector<Vec2> points;
        for (int step = 0; step <= kArcSteps; ++step) {
            const float t = static_cast<float>(step) / kArcSteps;
            // The values are the radius, then the start and end angles in degrees.
            points.push_back(values[0] * Direction(Lerp(values[1], values[2], t)));
        }
        form_ = Form::Line;
        segments_ = Join(points);
    } else if (const auto parts = json.Find("Union")) {
        form_ = Form::Union;
        ReadValue(parts_, *parts);
    } else {
        json.FailExpecting("a Circle, Box, Polygon, Line, Arc or Union");
    }
}

float VectorShape::DistanceToForm(const Vec2& point) const {
    switch (form_) {
        case Form::Box: {
            // With half sizes 4 and 2, the point (7, 6) is beyond by (3, 4) and so 5 away. The
            // centre gives (-4, -2), which the second term turns into -2.
            const Vec2 beyond = glm::abs(point) - halfSize_;
            return glm::length(glm::max(beyond, 0.0f)) +
                   std::min(std::max(beyond.x, beyond.y), 0.0f);
        }
        case Form::Polygon:
            return DistanceToArea(point, segments_);
        case Form::Line:
            return DistanceToLines(point, segments_);
        case Form::Union:
            break;
    }
    // A union with no parts stays at infinity, so it covers nothing.
    float nearest = kInfinity;
    for (const VectorShape& part : parts_) {
        nearest = std::min(nearest, part.DistanceTo(point));
    }
    return nearest;
}

}  // namespace engine
