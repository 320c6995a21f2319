#include "engine/runtime/register_types.h"

#include "engine/assets/template.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<SceneObject, Transform, Template, DataAsset>();
}

}  // namespace engine
