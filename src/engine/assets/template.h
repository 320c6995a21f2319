#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/transform.h"

namespace engine {

/// A hierarchy of objects, read from a file once, that instances are copied from.
class Template : public Asset {
public:
    /// The prototype: never active and in no scene.
    SceneObject& Root() const { return *root_; }

    /// A copy at the template's own local placement.
    Ref<SceneObject> Instantiate(Ref<Transform> parent = {}) const {
        return engine::Instantiate(*root_, parent);
    }

protected:
    void ReadFrom(const JsonReader& json) override;

private:
    Ref<SceneObject> root_;
};

}  // namespace engine
