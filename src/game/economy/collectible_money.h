#pragma once

#include "engine/scene/transform.h"

namespace Korvane::Pellora::Core::Money {

/// A coin. Only those of the bonus area are worth anything: each adds one to the level's reward.
class CollectibleMoney : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CollectibleMoney>& type);

    /// The last bonus coin collected in this scene, if any.
    static engine::Ref<CollectibleMoney> LastCollectedMoney();

    int Value = 20;
    bool IsBonusMoney = false;
    /// How many bonus coins had been collected once this one was.
    int CollectedBonusMoneyCount = 0;

    void Collect();

protected:
    void HandleStarted() override;
    void HandleTriggerEntered(engine::Collider& other) override;
};

}  // namespace Korvane::Pellora::Core::Money
