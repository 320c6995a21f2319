#pragma once

#include "core/contracts/kor_contracts.h"
#include "engine/scene/component.h"

namespace Korvane::Engine {

/// Moves renderers to another render queue, through materials of their own.
class KorMaterialRenderQueueSetter : public engine::Component,
                                     public IKorMaterialRenderQueueSetter {
public:
    static void Describe(engine::TypeBuilder<KorMaterialRenderQueueSetter>& type);

    int Value() const override { return value_; }
    void SetValue(int renderQueue) override;

protected:
    void HandleStarted() override { UpdateValue(Value()); }

    virtual void UpdateValue(int value);

private:
    int value_ = 3002;
    bool isIncludeSelf_ = true;
    /// The search begins with the object itself.
    bool isIncludeChildren_ = true;
    bool isIncludeChildrenInactiveRenderers_ = false;
};

}  // namespace Korvane::Engine
