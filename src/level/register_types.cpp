#include "level/register_types.h"

#include "services/register_types.h"

namespace Korvane {

void RegisterLevelTypes(engine::TypeRegistry& types) {
    RegisterServicesTypes(types);
}

}  // namespace Korvane
