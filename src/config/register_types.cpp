#include "config/register_types.h"

#include "core/register_types.h"

namespace Korvane {

void RegisterConfigTypes(engine::TypeRegistry& types) {
    RegisterCoreTypes(types);
}

}  // namespace Korvane
