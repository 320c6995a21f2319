/*
 * Turns the numbers of gates, paintings and obstacles into text. GateUI and PriceUI add up a float
 * total and convert it to a whole number only for display, so fractions are not lost between
 * calls; HealthUI keeps no value and shows what it is given.
 */
#include "game/ui/world_labels.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/ui/text.h"
#include "game/gates/incremental_gate.h"

namespace Korvane::Pellora {

using engine::SaturateToInt;

namespace UI {

void GateUI::Describe(engine::TypeBuilder<GateUI>& type) {
    type.Field("GateNameText", &GateUI::GateNameText)
        .Field("ValueText", &GateUI::ValueText)
        .Field("IncrementalGate", &GateUI::IncrementalGate)
        .Field("Value", &GateUI::Value);
}

void GateUI::IncreaseValue(float value) {
    if (value > 0.0f) {
        Value += value;
        UpdateValueText();
    }
}

void GateUI::UpdateValueText() {
    // A negative value brings its own minus sign, so only the plus is added: 5 gives "+5", -5
    // gives "-5" and 0 gives "0".
    ValueText->SetText(fmt::format("{}{}", Value > 0.0f ? "+" : "", SaturateToInt(Value)));
}

void GateUI::UpdateGateNameText() {
    switch (IncrementalGate->GateType) {
        case Core::Gate::GateType::FireRate:
            GateNameText->SetText("Fire Rate");
            break;
        case Core::Gate::GateType::Range:
            GateNameText->SetText("Range");
            break;
    }
}

void PriceUI::Describe(engine::TypeBuilder<PriceUI>& type) {
    type.Field("text", &PriceUI::text_);
}

void PriceUI::IncreasePrice(float price) {
    // Starting at 30, an amount of 10 gives 40; an amount of 0 then clears it to 0.
    Value = price > 0.0f ? Value + price : 0.0f;
    text_->SetText(fmt::format("<sprite name=CoinBead> {}", SaturateToInt(Value)));
}

}  // namespace UI

void HealthUI::Describe(engine::TypeBuilder<HealthUI>& type) {
    type.Field("text", &HealthUI::text_);
}

void HealthUI::SetHealth(float health) {
    if (health > 0.0f) {
        // A remainder of 0.4 shows as 1, so that an obstacle with health left does not read 0.
        text_->SetText(std::to_string(std::max(SaturateToInt(health), 1)));
    }
}

}  // namespace Korvane::Pellora
