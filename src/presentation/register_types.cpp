#include "presentation/register_types.h"

#include "services/register_types.h"

namespace Korvane {

void RegisterPresentationTypes(engine::TypeRegistry& types) {
    RegisterServicesTypes(types);
}

}  // namespace Korvane
