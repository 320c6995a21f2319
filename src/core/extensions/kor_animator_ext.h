/*
 * Clears each parameter of the trigger kind by its name, and leaves an animator's parameters of
 * other kinds alone.
 */
#pragma once

#include "engine/animation/animator.h"

namespace Korvane::Engine::Extensions::KorAnimatorExt {

inline void ResetTriggers(engine::Animator& src) {
    for (const engine::AnimationParameter& parameter : src.Parameters()) {
        if (parameter.Kind == engine::ParameterKind::Trigger) {
            src.ResetTrigger(parameter.Name);
        }
    }
}

}  // namespace Korvane::Engine::Extensions::KorAnimatorExt
