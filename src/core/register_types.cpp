#include "core/register_types.h"

namespace Korvane {

void RegisterCoreTypes(engine::TypeRegistry& types) {
    types.Add<>();
}

}  // namespace Korvane
