/*
 * Adds the simulation's component types to a type registry, from AI targets and mesh generation to
 * fire and debug drawers. The configuration types go in first through their own function, so a
 * caller of this one does not add them separately.
 */
#include "simulation/register_types.h"

#include "config/register_types.h"
#include "simulation/ai/kor_move_target_without_notice_ai_target_controller_base.h"
#include "simulation/ai/kor_point_path_drawer.h"
#include "simulation/ai/kor_random_ai_target_controller.h"
#include "simulation/drawing/kor_mesh_generator.h"
#include "simulation/fire/kor_fire_extinguish.h"
#include "simulation/fire/kor_fire_start_position_setters.h"
#include "simulation/fire/kor_fire_testers.h"
#include "simulation/fire/kor_grid_info_gizmos_drawer.h"
#include "simulation/gizmos/kor_gizmos_drawers.h"

namespace Korvane {

void RegisterSimulationTypes(engine::TypeRegistry& types) {
    namespace Fire = Engine::Systems::FireSystem;

    RegisterConfigTypes(types);
    types.Add<Engine::AI::KorAITargetPoint, Engine::AI::KorRandomAITargetController,
              Engine::AI::KorSequentialRandomAITargetController,
              Engine::AI::KorMoveTargetWithoutNoticeAITargetControllerBase,
              Engine::KorPointPathDrawer>();
    types.Add<Engine::Drawing::KorMeshGenerator>();
    // `Fire::Gizmos` is a namespace inside the fire system and is separate from `Engine::Gizmos`
    // below.
    types.Add<Fire::KorFireCreator, Fire::Extinguish::KorRaycastFireExtinguish,
              Fire::Initialization::KorNearestColliderFireStartPositionSetter,
              Fire::Initialization::KorRandomMeshFilterFireStartPositionSetter,
              Fire::Test::KorFireCreatorTester, Fire::Test::KorFireDamageTester,
              Fire::Gizmos::KorGridInfoGizmosDrawer>();
    // `KorGizmosDrawerBase` is abstract and is not added here; each drawer's `Describe` names it
    // as the base.
    types.Add<Engine::Gizmos::KorBoxColliderBoundsCenterGizmos,
              Engine::Gizmos::KorLastPositionsLineGizmosDrawer,
              Engine::Gizmos::KorLineDrawerOnPositionsGizmos,
              Engine::Gizmos::KorSphereGizmosDrawer>();
}

}  // namespace Korvane
