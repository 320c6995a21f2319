#pragma once

#include "simulation/fire/kor_fire_creator.h"

namespace Korvane::Engine::Systems::FireSystem::Test {

/// With the left Control key held, a left click lights what is under the pointer and a right click
/// cools it.
class KorFireCreatorTester : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<KorFireCreatorTester>& type);

    bool IsEnabled = false;

    /// Unless one is set, the creator on the tester's own object.
    virtual engine::Ref<KorFireCreator> Target() const;
    virtual void SetTarget(engine::Ref<KorFireCreator> target) { target_ = target; }

private:
    void HandleFrame() override;

    engine::Ref<KorFireCreator> target_;
};

/// Logs the fire damage where it stands, in every frame that has any.
class KorFireDamageTester : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<KorFireDamageTester>& type);

    /// Unless one is set, the first in the scene.
    engine::Ref<KorFireCreator> FireCreator();
    void SetFireCreator(engine::Ref<KorFireCreator> creator) { fireCreator_ = creator; }

private:
    void HandleFrame() override;

    engine::Ref<KorFireCreator> fireCreator_;
};

}  // namespace Korvane::Engine::Systems::FireSystem::Test
