/*
 * Enters the types of the level framework into the type registry that the caller passes in. The
 * shared service types go in first through their own function, and the services, views, character
 * types and sensor follow in groups, one call to a group. Nothing is kept here, so the registry
 * holds the whole result.
 */
#include "level/register_types.h"

#include "level/character/tav_character_animation_controller.h"
#include "level/character/tav_character_controller.h"
#include "level/character/tav_character_input_controller.h"
#include "level/character/tav_character_movement_controller.h"
#include "level/character/tav_clamped_object_rotation_with_touch_and_mouse.h"
#include "level/character/tav_joystick_steer_controller.h"
#include "level/character/tav_line_renderer_setter.h"
#include "level/character/tav_smooth_camera_follow.h"
#include "level/data/tav_auto_save_service.h"
#include "level/level/tav_boot_scene_loader.h"
#include "level/level/tav_level_analytics_service.h"
#include "level/level/tav_level_end_events_listener.h"
#include "level/sensors/wedge_sensor.h"
#include "level/views/tav_end_level_views.h"
#include "level/views/tav_fade_on_level_events.h"
#include "level/views/tav_fake_level_index_text_view.h"
#include "level/views/tav_levels_view.h"
#include "level/views/tav_start_level_views.h"
#include "level/views/tav_target_follower.h"
#include "services/register_types.h"

namespace Korvane {

// Each name below is a template argument, so a type added here also needs its header included
// above. The bases TavBaseView and TavEndLevelViewBase are not entered themselves, only views
// derived from them.
void RegisterLevelTypes(engine::TypeRegistry& types) {
    namespace Tav = HyperCasual;
    namespace View = Tav::Presentation::View;

    RegisterServicesTypes(types);
    types.Add<Tav::TavAutoSaveService, Tav::User::TavUserInfoService>();
    // Tav::Level and View::Level are different namespaces that share their last part: the level
    // services are in the first, the start and end panels in the second.
    types.Add<Tav::Level::TavLevelInfoService, Tav::Level::TavLevelLoadService,
              Tav::Level::Events::Listener::TavLevelEndEventsListener,
              Tav::Analytics::Level::TavLevelAnalyticsService,
              Tav::CustomAsset::TavBootSceneLoader>();
    types.Add<View::TavGameView, View::TavInGameView, View::TavMainMenuView,
              View::TavFakeLevelIndexTextView, View::TavLevelsView, View::TavLevelView,
              View::Level::TavStartLevelView, View::Level::TavStartLevelButtonView,
              View::Level::TavFailLevelView, View::Level::TavSuccessLevelView,
              Tav::UserInterface::TavFadeOnLevelEvents, Tav::UserInterface::TavTargetFollower>();
    types.Add<Tav::Character::TavCharacterController,
              Tav::Character::Animation::TavCharacterAnimationParameterSettings,
              Tav::Character::InputSystem::TavCharacterInputController,
              Tav::Character::Movement::TavCharacterMovementSettings,
              Tav::Character::Movement::TavContinuousCharacterMovementController,
              Tav::Animation::TavCharacterAnimationController,
              Tav::InputSystem::Joystick::TavJoystickSteerController,
              Tav::Cam::TavSmoothCameraFollow, Tav::Drawing::TavLineRendererSetter,
              Tav::TavClampedObjectRotationWithTouchAndMouse>();
    // The sensor's namespace is spelled Hypercasual, with a small c, while Tav stands for
    // HyperCasual. To C++ these are two namespaces, so the alias cannot reach this type.
    types.Add<Hypercasual::Sensors::WedgeSensor>();
}

}  // namespace Korvane
