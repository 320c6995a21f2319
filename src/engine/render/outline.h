#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

namespace engine {

/// Draws a rim around the meshes that its object and those below it have when it is enabled.
class Outline : public Enrolled<Outline> {
public:
    static void Describe(TypeBuilder<Outline>& type);

    engine::Color Color;
    /// In pixels of the screen.
    float Width = 2.0f;

    void Draw(DrawList& list) const;

protected:
    void HandleEnabled() override;

private:
    std::vector<Ref<MeshRenderer>> renderers_;
};

}  // namespace engine
