#pragma once

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/render/enrolled.h"

namespace engine {

class Painter;

/// Something that fills its object's rectangle, and on a screen canvas catches the pointer there.
/// Children lie over their parent, and later siblings over earlier ones. The base draws nothing.
class Graphic : public Enrolled<Graphic> {
public:
    static void Describe(TypeBuilder<Graphic>& type) {
        type.Field("Color", &Graphic::Color)
            .Field("BlocksRaycasts", &Graphic::BlocksRaycasts)
            .Field("CoversScreen", &Graphic::CoversScreen);
    }

    engine::Color Color = kWhite;
    /// When false, the pointer reaches what lies behind.
    bool BlocksRaycasts = true;
    /// Takes the whole screen for its rectangle, however its object moves: the shade behind a
    /// dialog.
    bool CoversScreen = false;

    /// Whether there is anything to paint.
    virtual bool IsDrawn() const { return false; }
    virtual void Paint(Painter& /*painter*/, const Rect& /*rect*/) {}
};

}  // namespace engine
