#include "game/register_types.h"

#include "level/register_types.h"

namespace Korvane {

void RegisterGameTypes(engine::TypeRegistry& types) {
    RegisterLevelTypes(types);
}

}  // namespace Korvane
