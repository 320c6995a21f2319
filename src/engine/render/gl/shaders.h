#pragma once

#include <array>
#include <string_view>

#include "engine/render/frame_content.h"

namespace engine::gl {

/// The uniform block `Frame`, which every shader can read, member for member.
struct FrameConstants {
    explicit FrameConstants(const FrameContent& frame);

    Mat4 WorldToClip;
    Mat4 WorldToShadowClip;
    Vec4 Eye;
    /// The fog and the fading of shadows, each as a factor and an offset on the distance.
    Vec4 Fades;
    /// The top and the bottom are given as their difference from the horizon.
    Vec4 SkyTop;
    /// `w` takes the height of a direction to its place in the gradient.
    Vec4 SkyHorizon;
    Vec4 SkyBottom;
    /// The light on an upright surface, and what facing up adds to it.
    Vec4 Ambient;
    Vec4 AmbientUp;
    /// `w` is the size of a texel of the shadow map, in the world.
    Vec4 ToSun;
    Vec4 SunColor;
    /// `w` is one over the square of the range.
    std::array<Vec4, FrameContent::kMostLights> LampPositions;
    std::array<Vec4, FrameContent::kMostLights> LampColors;
};

struct ShaderSource {
    /// What passes from one stage to the other.
    std::string_view Between;
    std::string_view Vertex;
    std::string_view Fragment;
};

extern const std::string_view kShaderCommon;

/// Switches: SHADOWS, GLOSS, PATTERN, and RARE for textures, charring and lamps.
extern const ShaderSource kSurfaceShader;
extern const ShaderSource kShadowShader;
extern const ShaderSource kOutlineShader;
extern const ShaderSource kSkyShader;
/// Smooths the edges of a finished picture.
extern const ShaderSource kSmoothShader;
/// Switch: SHAPES, for billboards.
extern const ShaderSource kEffectShader;
/// One switch of PANEL, PICTURE, GLYPH and MIXED.
extern const ShaderSource kFlatShader;

}  // namespace engine::gl
