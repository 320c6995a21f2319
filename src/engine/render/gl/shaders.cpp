/*
 * Holds the shader texts and packs a frame's settings into the constants they share. `Program`
 * puts `kShaderCommon` ahead of each stage, so all shaders see the same `Frame` block and the same
 * fog, sky and placing functions. Much of the arithmetic is done once per frame here, as factors
 * and offsets, which leaves a multiplication and an addition to the pixels. Mesh shaders read
 * vertices at locations 0 to 4 and instances from 5 on, matching what `MeshPainter` sets.
 */
#include "engine/render/gl/shaders.h"

// A software renderer runs both sides of every branch for every pixel, so what a draw call does not
// need is left out by the preprocessor. All colours are sRGB.

namespace engine::gl {

namespace {

/// The share of the shadow distance at which shadows begin to fade.
constexpr float kShadowFadeStart = 0.8f;

// Drops the colour's alpha, which frees `w` for an unrelated number.
Vec4 Rgb(const Color& color, float w = 0.0f) {
    return {color.R, color.G, color.B, w};
}

/// The factor and the offset that take `start` to 0 and `end` to 1.
Vec2 Ramp(float start, float end) {
    // From 80 to 100 the factor is 0.05 and the offset -4, so 80 gives 0, 90 gives 0.5 and 100
    // gives 1. The least width of 0.01 avoids dividing by zero when both ends meet, and `end`
    // still gives 1.
    const float factor = 1.0f / std::max(end - start, 0.01f);
    return {factor, 1.0f - end * factor};
}

}  // namespace

// Follows the order of the `Frame` block, and both must change together. `Fades` holds the fog's
// ramp, then the shadows'. Fog begins at the same share of the reach as of `FogEnd`: with 50, 100
// and a reach of 200 it begins at 100. The sky's top and bottom are stored as differences from the
// horizon. A spread of 30 degrees gives a factor of 2, so the full change is reached at height
// 0.5. The two ambients are a mean and a half difference: 0.8 above and 0.2 below become 0.5 and
// 0.3.
FrameConstants::FrameConstants(const FrameContent& frame)
    : WorldToClip(frame.View.WorldToClip),
      WorldToShadowClip(frame.Sun.WorldToShadowClip),
      Eye(frame.View.Position, 1.0f),
      Fades(Ramp(frame.Air.FogStart * frame.View.Reach / frame.Air.FogEnd, frame.View.Reach),
            Ramp(frame.Sun.ShadowDistance * kShadowFadeStart, frame.Sun.ShadowDistance)),
      SkyTop(Rgb(frame.Sky.Top - frame.Sky.Horizon)),
      SkyHorizon(Rgb(frame.Sky.Horizon,
                     1.0f / std::sin(glm::radians(std::clamp(frame.Sky.Spread, 0.1f, 90.0f))))),
      SkyBottom(Rgb(frame.Sky.Bottom - frame.Sky.Horizon)),
      Ambient(Rgb((frame.Air.SkyLight + frame.Air.GroundLight) * 0.5f)),
      AmbientUp(Rgb((frame.Air.SkyLight - frame.Air.GroundLight) * 0.5f)),
      ToSun(-frame.Sun.Direction, frame.Sun.ShadowTexel),
      SunColor(Rgb(frame.Sun.Color)) {
    // The shader's arrays have four entries, so a frame must not bring more lights than that.
    for (std::size_t i = 0; i < frame.Lights.size(); ++i) {
        const PointLight& lamp = frame.Lights[i];
        // With `w` as one over the squared range, the shader needs no square root for the falloff.
        // For a range of 10, a distance of 5 gives 1 - 25 / 100 = 0.75, which is then squared, and
        // at 10 it reaches 0.
        LampPositions[i] = Vec4(lamp.Position, 1.0f / (lamp.Range * lamp.Range));
        LampColors[i] = Rgb(lamp.Color);
    }
}

// Fragment shaders in GLSL ES have no default precision for floats, nor either stage for shadow
// samplers, hence the first lines. Each column of the `mat3x4` holds a row of the matrix, so the
// vector stands on the left when multiplying. `placeNormal` divides by the squared scale of each
// axis before applying the matrix, which keeps normals upright under uneven scaling: with x
// doubled, (1, 1, 0) becomes (0.25, 1, 0) and then points along (0.5, 1, 0). The tiny minimum
// guards an axis scaled to zero.
const std::string_view kShaderCommon = R"(
precision highp float;
precision highp sampler2DShadow;

layout(std140) uniform Frame {
    mat4 uWorldToClip;
    mat4 uWorldToShadowClip;
    vec4 uEye;
    vec4 uFades;
    vec4 uSkyTop;
    vec4 uSkyHorizon;
    vec4 uSkyBottom;
    vec4 uAmbient;
    vec4 uAmbientUp;
    vec4 uToSun;
    vec4 uSunColor;
    vec4 uLampPositions[4];
    vec4 uLampColors[4];
};

float saturate(float x) { return clamp(x, 0.0, 1.0); }

float fogAt(float range) { return saturate(range * uFades.x + uFades.y); }

// `height` is the y of a unit direction.
vec3 skyAt(float height) {
    float t = min(abs(height) * uSkyHorizon.w, 1.0);
    vec3 change = height > 0.0 ? uSkyTop.rgb : uSkyBottom.rgb;
    return uSkyHorizon.rgb + change * (t * t * (3.0 - 2.0 * t));
}

// The three rows are an instance's matrix.
vec3 placePoint(mat3x4 rows, vec3 point) { return vec4(point, 1.0) * rows; }

vec3 placeNormal(mat3x4 rows, vec3 normal) {
    vec3 scaleSquared = (rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2]).xyz;
    return normalize(vec4(normal / max(scaleSquared, 1e-12), 0.0) * rows);
}
)";

// `vFinish` holds gloss in x, the share that ignores light in y and burning in z. Paint is settled
// first, then light, gloss, charring and fog, so fog covers them all. The rare variant runs every
// step, and so neutral inputs must change nothing: a pattern alpha of 0, a gloss of 0, or a burn
// of 0, whose depth stays at or below -0.75 + 0.48 = -0.27, short of both soot and embers. Texels
// are premultiplied, so their colour is divided by alpha before use. Past the shadow distance the
// ramp reaches 1 and outweighs the map.
const ShaderSource kSurfaceShader = {.Between = R"(
BETWEEN vec3 vToEye;
BETWEEN vec3 vNormal;
BETWEEN vec3 vShadow;
BETWEEN vec4 vColor;
flat BETWEEN vec3 vFinish;
#ifdef RARE
BETWEEN vec2 vPoint;
#endif
)",
                                     .Vertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aPoint;
layout(location = 5) in mat3x4 iRows;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec3 iFinish;
// The texture's scale, and 1 to ignore shadows.
uniform vec4 uRare;

void main() {
    vec3 world = placePoint(iRows, aPosition);
    gl_Position = uWorldToClip * vec4(world, 1.0);
    vToEye = uEye.xyz - world;
    vNormal = placeNormal(iRows, aNormal);
    // Looking the shadow up a little off the surface keeps the surface from shading itself.
    vec3 lifted = world + (vNormal * 1.8 + uToSun.xyz) * uToSun.w;
    vShadow = (uWorldToShadowClip * vec4(lifted, 1.0)).xyz * 0.5 + 0.5;
    vColor = aColor * iColor;
    vFinish = iFinish;
#ifdef RARE
    vPoint = aPoint * uRare.xy;
#endif
}
)",
                                     .Fragment = R"(
uniform sampler2DShadow uShadowMap;
uniform sampler2D uPicture;
uniform vec4 uRare;
uniform vec4 uPatternColor;
// Each takes (x, z, |x|, 1) to a coordinate whose whole numbers lie in the middle of a stripe.
uniform vec4 uPatternU;
uniform vec4 uPatternV;

float patternShare(vec3 world) {
    vec4 place = vec4(world.xz, abs(world.x), 1.0);
    vec2 uv = vec2(dot(place, uPatternU), dot(place, uPatternV));
    vec2 wave = clamp((abs(fract(uv * 0.5) - 0.5) * 4.0 - 1.0) / (fwidth(uv) + 1e-5), -1.0, 1.0);
    return 0.5 - 0.5 * wave.x * wave.y;
}

vec3 lamplight(vec3 world, vec3 normal) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < 4; ++i) {
        vec3 toLamp = uLampPositions[i].xyz - world;
        float squared = dot(toLamp, toLamp) + 1e-4;
        float falloff = saturate(1.0 - squared * uLampPositions[i].w);
        float facing = dot(normal, toLamp) * inversesqrt(squared) * 0.5 + 0.5;
        sum += uLampColors[i].rgb * (falloff * falloff * facing);
    }
    return sum;
}

// Blotches of soot spread as `amount` rises, with embers along their edges.
vec3 charred(vec3 color, vec3 world, float amount) {
    vec3 waves = sin(world * 4.0 + 1.7 * sin(world.yzx * 6.3));
    float depth = amount * 1.5 - 0.75 + (waves.x + waves.y + waves.z) * 0.16;
    float ember = saturate(1.0 - abs(depth) * 14.0);
    vec3 soot = mix(color, color * 0.1 + 0.04, smoothstep(-0.25, 0.05, depth));
    return mix(soot, vec3(1.0, 0.45, 0.1), ember);
}

void main() {
    float squared = dot(vToEye, vToEye);
    float closeness = inversesqrt(squared);
    float range = squared * closeness;
    vec3 toEye = vToEye * closeness;
    vec3 normal = vNormal * inversesqrt(dot(vNormal, vNormal));
    vec3 world = uEye.xyz - vToEye;

    vec4 paint = vColor;
#ifdef PATTERN
    paint.rgb = mix(paint.rgb, uPatternColor.rgb, patternShare(world) * uPatternColor.a);
#endif
#ifdef RARE
    vec4 texel = texture(uPicture, vPoint);
    paint *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#endif

    float sunlit = 1.0;
#ifdef SHADOWS
    // Filtered, the map's texels are small enough to give a soft edge.
    sunlit = max(texture(uShadowMap, vShadow), saturate(range * uFades.z + uFades.w));
#endif
#ifdef RARE
    sunlit = max(sunlit, uRare.z);
#endif
    vec3 light = uAmbient.rgb + uAmbientUp.rgb * normal.y +
                 uSunColor.rgb * (saturate(dot(normal, uToSun.xyz)) * sunlit);
#ifdef RARE
    light += lamplight(world, normal);
#endif
    vec3 color = paint.rgb * mix(light, vec3(1.0), vFinish.y);

#ifdef GLOSS
    vec3 halfway = toEye + uToSun.xyz;
    float aim = dot(normal, halfway) * inversesqrt(dot(halfway, halfway));
    float highlight = saturate(1.0 - (1.0 - aim) * (6.0 + 22.0 * vFinish.x));
    float edge = 1.0 - saturate(dot(normal, toEye));
    float shine = highlight * highlight * (0.25 + 0.6 * sunlit) + edge * edge * edge * 0.3;
    color = mix(color, vec3(1.0), shine * vFinish.x);
#endif
#ifdef RARE
    color = charred(color, world, vFinish.z);
#endif

    color = mix(color, skyAt(-toEye.y), fogAt(range));
    oColor = vec4(color, paint.a);
}
)"};

// Writes depth alone, so the fragment stage is empty. It places points with the same function and
// locations as the surfaces, which keeps shadows in line with the meshes that cast them.
const ShaderSource kShadowShader = {.Vertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 5) in mat3x4 iRows;

void main() { gl_Position = uWorldToShadowClip * vec4(placePoint(iRows, aPosition), 1.0); }
)",
                                    .Fragment = R"(
void main() {}
)"};

// The back of the mesh, pushed outwards on the screen.
const ShaderSource kOutlineShader = {.Between = R"(
BETWEEN vec3 vColor;
)",
                                     .Vertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec3 aWeldedNormal;
layout(location = 5) in mat3x4 iRows;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec3 iFinish;
uniform vec4 uHalfScreen;

void main() {
    vec3 world = placePoint(iRows, aPosition);
    vec4 clip = uWorldToClip * vec4(world, 1.0);
    vec4 onwards = uWorldToClip * vec4(placeNormal(iRows, aWeldedNormal), 0.0);
    vec2 outwards = (onwards.xy * clip.w - clip.xy * onwards.w) * uHalfScreen.xy;
    clip.xy += outwards / (length(outwards) + 1e-6) * iFinish.x / uHalfScreen.xy * clip.w;
    gl_Position = clip;
    vec3 sight = world - uEye.xyz;
    vColor = mix(iColor.rgb, skyAt(normalize(sight).y), fogAt(length(sight)));
}
)",
                                     .Fragment = R"(
void main() { oColor = vec4(vColor, 1.0); }
)"};

// One triangle over the whole screen.
const ShaderSource kSkyShader = {.Between = R"(
BETWEEN vec3 vSight;
)",
                                 .Vertex = R"(
uniform mat4 uClipToSight;

void main() {
    gl_Position = vec4(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0, 1.0, 1.0);
    vSight = (uClipToSight * gl_Position).xyz;
}
)",
                                 .Fragment = R"(
void main() { oColor = vec4(skyAt(vSight.y * inversesqrt(dot(vSight, vSight))), 1.0); }
)"};

// Blends each pixel that lies on an edge with its neighbours along that edge, which hides the
// stairs that the edges of triangles leave. Two looks suffice: more reach farther along an edge,
// at a third of the frame's cost. A software renderer pays for multisampling with every
// sample of every triangle, and for this once per pixel.
const ShaderSource kSmoothShader = {.Vertex = R"(
void main() {
    gl_Position = vec4(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0, 0.0, 1.0);
}
)",
                                    .Fragment = R"(
uniform sampler2D uPicture;
// The size of a pixel as a share of the picture, and the last column and row.
uniform vec4 uPixel;
// Where the picture's lower left lies in the target.
uniform vec4 uCorner;

vec2 point() { return gl_FragCoord.xy - uCorner.xy; }

vec3 at(vec2 offset) { return texture(uPicture, (point() + offset) * uPixel.xy).rgb; }

float lightness(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)); }

float lightnessAt(ivec2 place) {
    return lightness(texelFetch(uPicture, clamp(place, ivec2(0), ivec2(uPixel.zw)), 0).rgb);
}

void main() {
    ivec2 place = ivec2(point());
    float nw = lightnessAt(place + ivec2(-1, 1));
    float ne = lightnessAt(place + ivec2(1, 1));
    float sw = lightnessAt(place + ivec2(-1, -1));
    float se = lightnessAt(place + ivec2(1, -1));

    // At right angles to the way lightness changes, and longest where the edge is nearly level
    // or upright, whose stairs are longest. Where nothing changes it is nothing.
    vec2 along = vec2(sw + se - nw - ne, ne + se - nw - sw);
    float shortest = min(abs(along.x), abs(along.y)) + max((nw + ne + sw + se) * 0.03, 0.008);
    along = clamp(along / shortest, -4.0, 4.0);
    oColor = vec4(0.5 * (at(along * (-1.0 / 6.0)) + at(along * (1.0 / 6.0))), 1.0);
}
)"};

// Colours are premultiplied, so fog scales the whole colour down until nothing is added, instead
// of mixing in the sky. With SHAPES, `vForm.xy` runs from -1 to 1 across the shape and z picks a
// disc, a glow, a star, a ring or a square, in that order. Edges fade over at least a set width: a
// disc fades over 0.15 or one pixel, whichever is more, so a radius of 0.925 is half covered up
// close. The ring is centred on 0.88 and reaches from 0.76 to 1.
const ShaderSource kEffectShader = {.Between = R"(
BETWEEN vec4 vColor;
BETWEEN vec3 vForm;
)",
                                    .Vertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec3 aForm;

void main() {
    gl_Position = uWorldToClip * vec4(aPosition, 1.0);
    vColor = aColor;
#ifdef SHAPES
    vColor *= 1.0 - fogAt(distance(aPosition, uEye.xyz));
    vForm = aForm;
#else
    // A line may be far longer than the fog is deep, so its fog is left to the pixels.
    vForm = aPosition - uEye.xyz;
#endif
}
)",
                                    .Fragment = R"(
void main() {
#ifdef SHAPES
    vec2 p = abs(vForm.xy);
    float radius = length(p);
    float pixel = fwidth(vForm.x) + fwidth(vForm.y) + 1e-5;
    float inside = saturate(1.0 - radius * radius);
    float star = 1.05 - sqrt(p.x) - sqrt(p.y) + 0.1 * inside;
    // In the order of `BillboardShape`.
    float cover = vForm.z < 0.5 ? saturate((1.0 - radius) / max(pixel, 0.15))
                : vForm.z < 1.5 ? inside * inside * inside
                : vForm.z < 2.5 ? saturate(star / max(pixel, 0.1))
                : vForm.z < 3.5 ? saturate((0.12 - abs(radius - 0.88)) / max(pixel, 0.04))
                : saturate((1.0 - max(p.x, p.y)) / pixel);
    oColor = vColor * cover;
#else
    oColor = vColor * (1.0 - fogAt(length(vForm)));
#endif
}
)"};

// A panel's `vForm` holds half its size, its corner radius and its rim's width, and `depth` is the
// distance inwards from its edge. With half sizes 50 and 20, no radius and a rim of 3, the point
// (45, 0) has depth 5 and so shows the fill. For a glyph, `vForm.x` and `vForm.y` are the atlas
// values where the fill and the rim begin. MIXED works out all three before choosing, as texture
// lookups and derivatives are undefined inside a branch that differs between neighbouring pixels.
const ShaderSource kFlatShader = {.Between = R"(
BETWEEN vec2 vPoint;
BETWEEN vec4 vFill;
BETWEEN vec4 vRim;
flat BETWEEN vec4 vForm;
flat BETWEEN vec2 vStyle;
)",
                                  .Vertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aPoint;
layout(location = 2) in vec4 aFill;
layout(location = 3) in vec4 aRim;
layout(location = 4) in vec4 aForm;
layout(location = 5) in vec2 aStyle;
uniform mat4 uToClip;
uniform vec4 uFogShare;

void main() {
    gl_Position = uToClip * vec4(aPosition, 1.0);
    float clearness = 1.0 - uFogShare.x * fogAt(distance(aPosition, uEye.xyz));
    vPoint = aPoint;
    vFill = aFill * clearness;
    vRim = aRim * clearness;
    vForm = aForm;
    vStyle = aStyle;
}
)",
                                  .Fragment = R"(
uniform sampler2D uPicture;
uniform sampler2D uAtlas;

vec4 panel() {
    vec2 corner = abs(vPoint) - vForm.xy + vForm.z;
    float depth = vForm.z - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);
    float pixel = length(vec2(dFdx(vPoint.x), dFdy(vPoint.x))) + 1e-6;
    // A square panel reaches right to its edge, so that two can meet without a seam.
    float crisp = saturate(depth / pixel + (vForm.z > 0.0 ? 0.5 : 1.0));
    float soft = saturate(depth / max(vStyle.y, 1e-6));
    float cover = vStyle.y > 0.0 ? soft * soft * (3.0 - 2.0 * soft) : crisp;
    return mix(vRim, vFill, saturate((depth - vForm.w) / pixel + 0.5)) * cover;
}

vec4 picture() { return texture(uPicture, vPoint) * vFill; }

vec4 glyph() {
    float value = texture(uAtlas, vPoint).r;
    // The values come in steps of 1/255, which an edge much narrower than this would show.
    float pixel = max(length(vec2(dFdx(value), dFdy(value))), 4.0 / 255.0);
    vec2 cover = clamp((value - vForm.xy) / pixel + 0.5, 0.0, 1.0);
    return vFill * cover.x + vRim * (cover.y - cover.x);
}

void main() {
#if defined(MIXED)
    vec4 kinds[3] = vec4[](panel(), picture(), glyph());
    oColor = vStyle.x < 1.5 ? kinds[0] : vStyle.x < 3.0 ? kinds[1] : kinds[2];
#elif defined(PANEL)
    oColor = panel();
#elif defined(PICTURE)
    oColor = picture();
#else
    oColor = glyph();
#endif
}
)"};

}  // namespace engine::gl
