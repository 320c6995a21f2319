/*
 * Edits, zeroes and projects the components of a Vec3 through small stateless function objects.
 * The templates in detail take their axes, and for edits the way to combine old and new, as
 * template arguments. The constants below them are the callable names, and two names in one
 * declaration are objects of the same type that behave alike. The two-axis edit is built from two
 * one-axis edits, and the ToVector4 functions chain a Set object with XY. Nothing here keeps
 * state, so calls may come in any order.
 */
#pragma once

#include <functional>

#include "engine/math/math.h"

/// Each operation returns a changed copy: `SetX(v, 1)`, `IncreaseXZ(v, 1, 2)`, `ResetYZ(v)`. A pair
/// of axes also takes a `Vec2`, in the order that its name gives them.
namespace Korvane::Engine::Extensions::KorVector3Ext {

namespace detail {

// These are positions for the subscript operator of Vec3, and they serve as template arguments, so
// an axis is fixed when the code is compiled.
inline constexpr int kX = 0;
inline constexpr int kY = 1;
inline constexpr int kZ = 2;

// Ignores the old component, so that plain setting has the same two-argument shape as std::plus
// and std::minus and can share EditOne and EditTwo with them.
struct Replace {
    float operator()(float /*old*/, float value) const { return value; }
};

// Takes the vector by value, so the write lands in a copy and the caller's vector stays as it was.
// The old component is the left operand, which matters for std::minus: an old x of 5 and a value
// of 2 give 3, not -3.
template <class Combine, int Axis>
struct EditOne {
    engine::Vec3 operator()(engine::Vec3 src, float value) const {
        src[Axis] = Combine()(src[Axis], value);
        return src;
    }
};

template <class Combine, int First, int Second>
struct EditTwo {
    // The second edit works on the result of the first. As the pairs used below name two different
    // axes, neither edit sees the other's change.
    engine::Vec3 operator()(const engine::Vec3& src, float first, float second) const {
        return EditOne<Combine, Second>()(EditOne<Combine, First>()(src, first), second);
    }
    // x goes to First and y to Second, whatever axes those are: SetYZ(v, {1, 2}) puts 1 in y and 2
    // in z.
    engine::Vec3 operator()(const engine::Vec3& src, const engine::Vec2& values) const {
        return (*this)(src, values.x, values.y);
    }
};

template <int... Axes>
struct Zero {
    // The fold expression expands to one assignment for each axis in the pack, so the same
    // template serves one axis or two.
    engine::Vec3 operator()(engine::Vec3 src) const {
        ((src[Axes] = 0.0f), ...);
        return src;
    }
};

template <int First, int Second>
struct Project {
    engine::Vec2 operator()(const engine::Vec3& src) const { return {src[First], src[Second]}; }
};

}  // namespace detail

inline constexpr detail::EditOne<detail::Replace, detail::kX> SetX, SetNewX;
inline constexpr detail::EditOne<detail::Replace, detail::kY> SetY, SetNewY;
inline constexpr detail::EditOne<detail::Replace, detail::kZ> SetZ, SetNewZ;
inline constexpr detail::EditTwo<detail::Replace, detail::kX, detail::kY> SetXY, SetNewXY;
inline constexpr detail::EditTwo<detail::Replace, detail::kX, detail::kZ> SetXZ, SetNewXZ;
inline constexpr detail::EditTwo<detail::Replace, detail::kY, detail::kZ> SetYZ, SetNewYZ;

inline constexpr detail::EditOne<std::plus<>, detail::kX> IncreaseX, IncreaseNewX;
inline constexpr detail::EditOne<std::plus<>, detail::kY> IncreaseY, IncreaseNewY;
inline constexpr detail::EditOne<std::plus<>, detail::kZ> IncreaseZ, IncreaseNewZ;
inline constexpr detail::EditTwo<std::plus<>, detail::kX, detail::kY> IncreaseXY, IncreaseNewXY;
inline constexpr detail::EditTwo<std::plus<>, detail::kX, detail::kZ> IncreaseXZ, IncreaseNewXZ;
inline constexpr detail::EditTwo<std::plus<>, detail::kY, detail::kZ> IncreaseYZ, IncreaseNewYZ;

inline constexpr detail::EditOne<std::minus<>, detail::kX> DecreaseX, DecreaseNewX;
inline constexpr detail::EditOne<std::minus<>, detail::kY> DecreaseY, DecreaseNewY;
inline constexpr detail::EditOne<std::minus<>, detail::kZ> DecreaseZ, DecreaseNewZ;
// With v = (5, 6, 7), DecreaseXZ(v, 1, 2) gives (4, 6, 5).
inline constexpr detail::EditTwo<std::minus<>, detail::kX, detail::kY> DecreaseXY, DecreaseNewXY;
inline constexpr detail::EditTwo<std::minus<>, detail::kX, detail::kZ> DecreaseXZ, DecreaseNewXZ;
inline constexpr detail::EditTwo<std::minus<>, detail::kY, detail::kZ> DecreaseYZ, DecreaseNewYZ;

inline constexpr detail::Zero<detail::kX> ResetX, ResetNewX;
inline constexpr detail::Zero<detail::kY> ResetY, ResetNewY;
inline constexpr detail::Zero<detail::kZ> ResetZ, ResetNewZ;
inline constexpr detail::Zero<detail::kX, detail::kY> ResetXY, ResetNewXY;
inline constexpr detail::Zero<detail::kX, detail::kZ> ResetXZ, ResetNewXZ;
inline constexpr detail::Zero<detail::kY, detail::kZ> ResetYZ, ResetNewYZ;

inline constexpr detail::Project<detail::kX, detail::kY> ToVector2XY, XY;
// The z component lands in the y of the Vec2: (1, 2, 3) becomes (1, 3).
inline constexpr detail::Project<detail::kX, detail::kZ> ToVector2XZ, XZ;
inline constexpr detail::Project<detail::kY, detail::kZ> ToVector2YZ, YZ;

// Despite their names these give only the first two components, so z and w never show.
inline engine::Vec2 ToVector4(const engine::Vec3& src, float /*w*/ = 0) {
    return XY(src);
}
inline engine::Vec2 ToVector4X(const engine::Vec3& src, float x, float /*w*/ = 0) {
    return XY(SetX(src, x));
}
inline engine::Vec2 ToVector4Y(const engine::Vec3& src, float y, float /*w*/ = 0) {
    return XY(SetY(src, y));
}
inline engine::Vec2 ToVector4Z(const engine::Vec3& src, float z, float /*w*/ = 0) {
    return XY(SetZ(src, z));
}
inline engine::Vec2 ToVector4XY(const engine::Vec3& src, float x, float y, float /*w*/ = 0) {
    return XY(SetXY(src, x, y));
}
inline engine::Vec2 ToVector4XY(const engine::Vec3& src, const engine::Vec2& xy, float /*w*/ = 0) {
    return XY(SetXY(src, xy));
}
// Of the pair, x alone reaches the result: (1, 2, 3) with x = 9 and z = 8 gives (9, 2).
inline engine::Vec2 ToVector4XZ(const engine::Vec3& src, float x, float z, float /*w*/ = 0) {
    return XY(SetXZ(src, x, z));
}
inline engine::Vec2 ToVector4XZ(const engine::Vec3& src, const engine::Vec2& xz, float /*w*/ = 0) {
    return XY(SetXZ(src, xz));
}
inline engine::Vec2 ToVector4YZ(const engine::Vec3& src, float y, float z, float /*w*/ = 0) {
    return XY(SetYZ(src, y, z));
}
inline engine::Vec2 ToVector4YZ(const engine::Vec3& src, const engine::Vec2& yz, float /*w*/ = 0) {
    return XY(SetYZ(src, yz));
}

}  // namespace Korvane::Engine::Extensions::KorVector3Ext
