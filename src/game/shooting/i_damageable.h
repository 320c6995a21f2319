#pragma once

#include "game/locator/game_component.h"

namespace Korvane::Pellora {

/// Whatever a bullet can hurt.
class IDamageable : public GameComponent {
public:
    virtual void TakeDamage(float damage) = 0;
    virtual bool IsAttackable() const = 0;
    virtual bool IsDeath() const = 0;

protected:
    IDamageable() = default;
};

}  // namespace Korvane::Pellora
