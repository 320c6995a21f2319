/*
 * Tweens a material's colour through lambdas that hold it by reference, so neither may run after
 * its destruction.
 */
#pragma once

#include "engine/render/material.h"
#include "engine/tween/tweens.h"

namespace engine::Tweens {

inline Tween Tint(Material& target, const Color& end, float seconds) {
    return To(
        target, [&target] { return target.Color; },
        [&target](const Color& color) { target.Color = color; }, end, seconds);
}

}  // namespace engine::Tweens
