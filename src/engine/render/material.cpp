/*
 * Stores how a surface looks and gives access to it by name. The getters and setters first compare
 * the name with the built-in ones, which lead to plain fields, and otherwise turn to a map for
 * that type of value. Reads from the maps go through Require, which throws on a missing name,
 * while writes create the entry.
 */
#include "engine/render/material.h"

#include <fmt/core.h>

#include "engine/base/errors.h"

namespace engine {

namespace {

constexpr std::string_view kColor = "_Color";
constexpr std::string_view kMainTexture = "_MainTex";
constexpr std::string_view kMode = "_Mode";
constexpr std::string_view kBurnAmount = "_BurnAmount";

// Returns a copy, so the result stays valid when the map changes. The material is passed only to
// name it in the error.
template <class Map>
typename Map::mapped_type Require(const Map& properties, std::string_view name,
                                  const Material& material) {
    const auto found = properties.find(name);
    if (found == properties.end()) {
        throw ArgumentError(fmt::format(R"(The material "{}" has no such property "{}".)",
                                        material.AssetName(), name));
    }
    return found->second;
}

}  // namespace

void SurfacePattern::Describe(TypeBuilder<SurfacePattern>& type) {
    type.Field("Kind", &SurfacePattern::Kind)
        .Field("Color", &SurfacePattern::Color)
        .Field("Size", &SurfacePattern::Size)
        .Field("Angle", &SurfacePattern::Angle);
}

void Material::Describe(TypeBuilder<Material>& type) {
    type.Field("Color", &Material::Color)
        .Field("Gloss", &Material::Gloss)
        .Field("Emission", &Material::Emission)
        .Field("IsTransparent", &Material::IsTransparent)
        .Field("ReceivesShadows", &Material::ReceivesShadows)
        .Field("RenderQueue", &Material::RenderQueue)
        .Field("Texture", &Material::Texture)
        .Field("TextureScale", &Material::TextureScale)
        .Field("Pattern", &Material::Pattern)
        .Field("Floats", &Material::floats_)
        .Field("Colors", &Material::colors_)
        .Field("Textures", &Material::textures_)
        .Field("TextureScales", &Material::textureScales_);
}

std::shared_ptr<Material> Material::Copy() const {
    std::shared_ptr<Material> copy = MakeObject<Material>();
    CopyValue(*copy, *this, CopyMap());
    // The asset name is not among the fields in Describe, so it is carried over separately.
    copy->SetAssetName(AssetName());
    return copy;
}

// Texture scales are not consulted: a name that has only a scale does not count as a property.
bool Material::HasProperty(std::string_view name) const {
    return name == kColor || name == kMainTexture || name == kMode || floats_.contains(name) ||
           colors_.contains(name) || textures_.contains(name);
}

float Material::GetFloat(std::string_view name) const {
    return name == kMode ? static_cast<float>(IsTransparent) : Require(floats_, name, *this);
}

void Material::SetFloat(std::string_view name, float value) {
    if (name == kMode) {
        // The mode is kept as a bool, so the number itself is lost: setting 3 makes the material
        // transparent and reads back as 1, while 0.05 makes it opaque and reads back as 0.
        IsTransparent = value >= 0.1f;
    } else {
        floats_[std::string(name)] = value;
    }
}

Color Material::GetColor(std::string_view name) const {
    return name == kColor ? Color : Require(colors_, name, *this);
}

// Both branches name a place to assign to, and only the chosen one is evaluated, so "_Color" never
// gains an entry in the map.
void Material::SetColor(std::string_view name, const engine::Color& color) {
    (name == kColor ? Color : colors_[std::string(name)]) = color;
}

Ref<Texture> Material::GetTexture(std::string_view name) const {
    return name == kMainTexture ? Texture : Require(textures_, name, *this);
}

void Material::SetTexture(std::string_view name, Ref<engine::Texture> texture) {
    (name == kMainTexture ? Texture : textures_[std::string(name)]) = texture;
}

Vec2 Material::GetTextureScale(std::string_view name) const {
    if (name == kMainTexture) {
        return TextureScale;
    }
    // A texture without a scale of its own reads as 1 by 1. A stored scale is returned even if no
    // texture has that name, and with neither, Require throws.
    const bool isUnscaled = textures_.contains(name) && !textureScales_.contains(name);
    return isUnscaled ? Vec2(1.0f) : Require(textureScales_, name, *this);
}

void Material::SetTextureScale(std::string_view name, const Vec2& scale) {
    (name == kMainTexture ? TextureScale : textureScales_[std::string(name)]) = scale;
}

// Looks the float up directly because Require would throw for a material without it. The stored
// value is returned unclamped.
float Material::BurnAmount() const {
    const auto found = floats_.find(kBurnAmount);
    return found == floats_.end() ? 0.0f : found->second;
}

// The check ignores Kind, so a material without a pattern needs a positive Size too; the default
// of 1 passes.
void Material::HandleValidated() {
    if (Pattern.Size <= 0.0f) {
        throw ArgumentError("The Size of a pattern must be above 0.");
    }
}

}  // namespace engine
