#include "simulation/register_types.h"

#include "config/register_types.h"
#include "simulation/ai/kor_move_target_without_notice_ai_target_controller_base.h"
#include "simulation/ai/kor_point_path_drawer.h"
#include "simulation/ai/kor_random_ai_target_controller.h"
#include "simulation/drawing/kor_mesh_generator.h"
#include "simulation/gizmos/kor_gizmos_drawers.h"

namespace Korvane {

void RegisterSimulationTypes(engine::TypeRegistry& types) {
    RegisterConfigTypes(types);
    types.Add<Engine::AI::KorAITargetPoint, Engine::AI::KorRandomAITargetController,
              Engine::AI::KorSequentialRandomAITargetController,
              Engine::AI::KorMoveTargetWithoutNoticeAITargetControllerBase,
              Engine::KorPointPathDrawer>();
    types.Add<Engine::Drawing::KorMeshGenerator>();
    types.Add<Engine::Gizmos::KorBoxColliderBoundsCenterGizmos,
              Engine::Gizmos::KorLastPositionsLineGizmosDrawer,
              Engine::Gizmos::KorLineDrawerOnPositionsGizmos,
              Engine::Gizmos::KorSphereGizmosDrawer>();
}

}  // namespace Korvane
