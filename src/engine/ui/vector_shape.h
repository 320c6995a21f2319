#pragma once

#include <optional>
#include <vector>

#include "engine/reflect/codec.h"
#include "engine/ui/signed_distance.h"

namespace engine {

/// One layer of a `VectorSprite`: a form and its paint. `docs/canvas.md` lists the members.
class VectorShape {
public:
    engine::Color Color;
    std::optional<engine::Color> BottomColor;
    float Outline = 0.0f;
    engine::Color OutlineColor = kBlack;
    float Blur = 0.0f;
    bool Erase = false;

    void ReadFrom(const JsonReader& json);

    /// Negative inside.
    float DistanceTo(const Vec2& point) const;

private:
    enum class Form { Box, Polygon, Line, Union };

    void ReadForm(const JsonReader& json);
    float DistanceToForm(const Vec2& point) const;

    Form form_ = Form::Box;
    Vec2 halfSize_{0.0f};
    std::vector<Segment> segments_;
    std::vector<VectorShape> parts_;
    float round_ = 0.0f;
    /// For each copy, what takes a point of the sprite into the form's own space.
    std::vector<glm::mat3> placements_;
};

}  // namespace engine
