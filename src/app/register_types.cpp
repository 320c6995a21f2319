/*
 * Registers the types of the game, the presentation and the simulation, in that order, in one
 * registry.
 */
#include "app/register_types.h"

#include "game/register_types.h"
#include "presentation/register_types.h"
#include "simulation/register_types.h"

namespace Korvane {

void RegisterAllTypes(engine::TypeRegistry& types) {
    RegisterGameTypes(types);
    RegisterPresentationTypes(types);
    RegisterSimulationTypes(types);
}

}  // namespace Korvane
