#pragma once

#include "engine/reflect/type_registry.h"

namespace Korvane {

/// Registers the types of this floor and of those below it.
void RegisterPresentationTypes(engine::TypeRegistry& types);

}  // namespace Korvane
