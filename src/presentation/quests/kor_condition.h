#pragma once

#include "core/contracts/kor_contracts.h"
#include "engine/assets/asset.h"
#include "engine/reactive/signal.h"

namespace Korvane::Engine::Quest {

namespace Model {
class IKorQuest;
}  // namespace Model

namespace Condition::Model {

class IKorCondition : public virtual IKorConstructible {
public:
    virtual const engine::Signal<IKorCondition&>& OnMet() const = 0;

    /// Whether it holds now.
    virtual bool Check() = 0;
};

/// Something that a quest waits for before it starts. A derived class answers `Check`, and calls
/// `InvokeOnMet` when that comes true later.
class KorCondition : public engine::DataAsset, public IKorCondition {
public:
    static void Describe(engine::TypeBuilder<KorCondition>& type) { type.Base<IKorCondition>(); }

    engine::Ref<Engine::Quest::Model::IKorQuest> Quest;

    const engine::Signal<IKorCondition&>& OnMet() const override { return onMet_; }

    /// Takes the first quest among the dependencies; logs an error when there is none.
    void Construct(const KorDependencies& dependencies) override;

protected:
    virtual void InvokeOnMet() { onMet_.Emit(*this); }

private:
    engine::Signal<IKorCondition&> onMet_;
};

}  // namespace Condition::Model

}  // namespace Korvane::Engine::Quest
