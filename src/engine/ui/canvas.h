#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

enum class CanvasSpace { Screen, World };

/// Says where the graphics below it are drawn. A screen canvas covers the screen, lies over the
/// world and takes pointer input. On a world canvas, as under no canvas, graphics stand in the
/// scene like any other object.
class Canvas : public Component {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    /// The enabled screen canvases, from the bottom to the top.
    static std::vector<Canvas*> OnScreen();

    CanvasSpace Space = CanvasSpace::Screen;
    /// A higher one lies on top. Among equals, the one enabled last does.
    int SortingOrder = 0;

protected:
    void HandleValidated() override;
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void CoverScreen() const;
};

}  // namespace engine
