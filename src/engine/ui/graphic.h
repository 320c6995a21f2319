#pragma once

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/scene/component.h"

namespace engine {

class Painter;

/// Something that fills its object's rectangle, and on a screen canvas catches the pointer there.
/// Children lie over their parent, and later siblings over earlier ones. The base draws nothing.
class Graphic : public Component {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    /// Every enabled graphic, in no particular order.
    static const std::vector<Graphic*>& AllEnabled();

    engine::Color Color = kWhite;
    /// When false, the pointer reaches what lies behind.
    bool BlocksRaycasts = true;

    /// Whether there is anything to paint.
    virtual bool IsDrawn() const { return false; }
    virtual void Paint(Painter& /*painter*/, const Rect& /*rect*/) {}

protected:
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    std::size_t listIndex_ = 0;
};

}  // namespace engine
