#pragma once

#include "engine/scene/transform.h"

namespace engine {
class Text;
}

namespace Korvane::Pellora {

namespace Core::Gate {
class IncrementalGate;
}

namespace UI {

/// Names a gate's kind and shows its value.
class GateUI : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<GateUI>& type);

    engine::Ref<engine::Text> GateNameText;
    engine::Ref<engine::Text> ValueText;
    engine::Ref<Core::Gate::IncrementalGate> IncrementalGate;
    float Value = 0.0f;

    /// Ignores an amount of 0 or less.
    void IncreaseValue(float value);
    virtual void UpdateValueText();
    virtual void UpdateGateNameText();
};

/// Holds and shows the price of a painting.
class PriceUI : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PriceUI>& type);

    float Value = 0.0f;

    /// An amount of 0 or less sets the price to 0.
    void IncreasePrice(float price);

private:
    engine::Ref<engine::Text> text_;
};

}  // namespace UI

/// Shows the health of an obstacle.
class HealthUI : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<HealthUI>& type);

    /// Never shows less than 1, and ignores a health of 0 or less.
    void SetHealth(float health);

private:
    engine::Ref<engine::Text> text_;
};

}  // namespace Korvane::Pellora
