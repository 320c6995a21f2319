#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/texture.h"

namespace engine {

enum class PatternKind { None, Stripes, Checker, Chevrons };

/// A second colour, laid over a surface by its place in the world as seen from above.
struct SurfacePattern {
    static void Describe(TypeBuilder<SurfacePattern>& type);

    PatternKind Kind = PatternKind::None;
    engine::Color Color;
    /// The width of one stripe or square.
    float Size = 1.0f;
    /// Turns stripes and squares about y, and sweeps the arms of chevrons back.
    float Angle = 0.0f;

    bool operator==(const SurfacePattern&) const = default;
};

/// How a surface looks. Materials that differ only in `Color`, `Gloss`, `Emission` and their floats
/// are drawn together.
///
/// Properties can also be reached by name. "_Color", "_MainTex" and "_Mode" (0 when opaque) are the
/// fields below, and a material with the float "_BurnAmount" chars as that goes from 0 to 1.
class Material : public Asset, public std::enable_shared_from_this<Material> {
public:
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    static void Describe(TypeBuilder<Material>& type);

    /// A copy that lasts as long as the result is kept, or a renderer uses it.
    std::shared_ptr<Material> Copy() const;

    engine::Color Color;
    /// From 0, matt, to 1, polished.
    float Gloss = 0.0f;
    /// The share of the colour that shows whatever the light: 1 is unlit.
    float Emission = 0.0f;
    /// Whether alpha lets what is behind show through.
    bool IsTransparent = false;
    /// A surface is cheaper to draw without.
    bool ReceivesShadows = true;
    /// Lower queues are drawn first. When empty, it follows from `IsTransparent`.
    std::optional<int> RenderQueue;
    Ref<engine::Texture> Texture;
    Vec2 TextureScale{1.0f};
    SurfacePattern Pattern;

    int Queue() const {
        return RenderQueue.value_or(IsTransparent ? kTransparentQueue : kOpaqueQueue);
    }

    bool HasProperty(std::string_view name) const;

    // Reading a property that the material lacks throws `ArgumentError`; setting one adds it.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    engine::Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const engine::Color& color);
    Ref<engine::Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, Ref<engine::Texture> texture);
    Vec2 GetTextureScale(std::string_view name) const;
    void SetTextureScale(std::string_view name, const Vec2& scale);

    /// 0 for a material that cannot char.
    float BurnAmount() const;

protected:
    void HandleValidated() override;

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    ByName<float> floats_;
    ByName<engine::Color> colors_;
    ByName<Ref<engine::Texture>> textures_;
    ByName<Vec2> textureScales_;
};

}  // namespace engine
