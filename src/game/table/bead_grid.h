#pragma once

#include <vector>

#include "engine/scene/transform.h"
#include "game/locator/singleton.h"

namespace engine {
class Material;
class Outline;
}  // namespace engine

namespace Korvane::Pellora::GridSystem {

/// One cell of a bead picture.
class BeadGridItem : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<BeadGridItem>& type);

    int Index = 0;
    /// The material that it was created with.
    engine::Ref<engine::Material> Material;
    /// Where it was when last enabled.
    engine::Vec3 StartPosition{0.0f};

    engine::Ref<engine::Outline> Outline() const;

protected:
    void HandleCreated() override;
    void HandleEnabled() override;
};

/// A bead picture, whose cells are the children of its first child.
class BeadGrid : public engine::Component {
public:
    static const engine::Ref<Level::LevelManager>& LevelManager() {
        return Singleton::Instance()->LevelManager();
    }

    /// In order of their index.
    std::vector<engine::Ref<engine::Transform>> Items;

protected:
    void HandleCreated() override;
};

}  // namespace Korvane::Pellora::GridSystem
