/*
 * Declares the call that fills a registry with the engine's types.
 */
#pragma once

#include "engine/reflect/type_registry.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types);

}  // namespace engine
