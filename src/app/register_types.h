#pragma once

#include "engine/reflect/type_registry.h"

namespace Korvane {

/// Registers every type of the program.
void RegisterAllTypes(engine::TypeRegistry& types);

}  // namespace Korvane
