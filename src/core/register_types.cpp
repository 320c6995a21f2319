/*
 * Enters the core component types into the registry that the caller passes in: effects, the simple
 * animation, the disable trigger, and the scene components. It keeps nothing itself.
 */
#include "core/register_types.h"

#include "core/effects/kor_bounce_effect.h"
#include "core/effects/kor_continuous_canvas_group_fade_in_out_effect.h"
#include "core/effects/kor_effects_player.h"
#include "core/messaging/observable_disable_trigger.h"
#include "core/scenes/kor_area_base.h"
#include "core/scenes/kor_log_viewer_invoker.h"
#include "core/scenes/kor_scene_invoker_after_seconds.h"
#include "core/tweening/kor_simple_animation.h"

namespace Korvane {

void RegisterCoreTypes(engine::TypeRegistry& types) {
    using namespace Engine::Effects;
    using namespace Engine::SceneManagement;

    types.Add<KorBounceEffect, KorContinuousCanvasGroupFadeInOutEffect, KorEffectsPlayer>();
    types.Add<Animation::KorSimpleAnimation>();
    types.Add<Reactive::Triggers::ObservableDisableTrigger>();
    // KorAreaBase is listed although its constructor is protected, so it can be built only as part
    // of a derived class.
    types.Add<KorNonObservedAsyncSceneLoaderByIndex, KorNonObservedAsyncSceneLoaderByName,
              KorSceneInvokerAfterSeconds, LogViewer::KorLogViewerInvoker,
              Engine::Model::KorAreaBase>();
}

}  // namespace Korvane
