/*
 * Switches, names and destroys a component, handing the consequences to the World.
 */
#include "engine/scene/component.h"

#include "engine/base/errors.h"
#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Before creation only the flag is stored, and the World is not asked to act on it.
    if (isCreated_) {
        World::Current().Refresh(*this);
    }
}

std::string Component::DebugName() const {
    return sceneObject_->Name() + " (" + GetType().Name + ")";
}

void Component::Dispose() {
    if (this == &GetTransform()) {
        throw ArgumentError("A transform cannot be destroyed apart from its object.");
    }
    World::Current().DestroyNow(*this);
}

}  // namespace engine
