#include "services/register_types.h"

#include "config/register_types.h"

namespace Korvane {

void RegisterServicesTypes(engine::TypeRegistry& types) {
    RegisterConfigTypes(types);
}

}  // namespace Korvane
