#pragma once

#include "engine/scene/component.h"

namespace Korvane::Engine::Systems::FireSystem::Initialization {

/// Chooses a place in the world where the fire creator above it lights a fire.
class IKorFireStartPositionSetter {
public:
    virtual ~IKorFireStartPositionSetter() = default;

    virtual engine::Vec3 FireStartPosition() const = 0;
    virtual void SetFireStartPosition(const engine::Vec3& position) = 0;

    /// Works out `FireStartPosition`, which stays as it is when there is nothing to go by.
    virtual void Execute() = 0;
};

class KorFireStartPositionSetter : public engine::Component, public IKorFireStartPositionSetter {
public:
    static void Describe(engine::TypeBuilder<KorFireStartPositionSetter>& type);

    engine::Vec3 FireStartPosition() const override { return fireStartPosition_; }
    void SetFireStartPosition(const engine::Vec3& position) override {
        fireStartPosition_ = position;
    }

private:
    engine::Vec3 fireStartPosition_{0.0f};
};

/// The closest point on the bounds of the nearest collider within 100 units.
class KorNearestColliderFireStartPositionSetter : public KorFireStartPositionSetter {
public:
    void Execute() override;
};

/// A random vertex of the mesh on its object, or else of the first one below.
class KorRandomMeshFilterFireStartPositionSetter : public KorFireStartPositionSetter {
public:
    void Execute() override;
};

}  // namespace Korvane::Engine::Systems::FireSystem::Initialization
