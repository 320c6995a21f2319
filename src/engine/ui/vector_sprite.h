#pragma once

#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/vector_shape.h"

namespace engine {

/// A sprite whose source is a list of shapes. It is painted when it is first drawn.
class VectorSprite : public Sprite {
public:
    static void Describe(TypeBuilder<VectorSprite>& type);

    void PrepareTexture() override;

protected:
    void HandleValidated() override;

private:
    Vec2 size_{128.0f};
    /// Pixels of the texture for each unit of the shapes.
    float resolution_ = 1.0f;
    std::vector<VectorShape> shapes_;
    std::unique_ptr<engine::Texture> painted_;
};

}  // namespace engine
