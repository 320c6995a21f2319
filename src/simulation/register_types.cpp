#include "simulation/register_types.h"

#include "config/register_types.h"

namespace Korvane {

void RegisterSimulationTypes(engine::TypeRegistry& types) {
    RegisterConfigTypes(types);
}

}  // namespace Korvane
