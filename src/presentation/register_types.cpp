/*
 * Enters the types of the presentation layer in the type registry, after those of the services
 * layer, so a caller needs just this one call for both. Types are listed by hand, grouped by area:
 * a new one needs its header included here and its name in one of the lists.
 */
#include "presentation/register_types.h"

#include "presentation/behaviours/kor_keep_on_scene_load.h"
#include "presentation/behaviours/kor_material_render_queue_setter.h"
#include "presentation/behaviours/kor_rotaters.h"
#include "presentation/behaviours/kor_set_active_by_canvas_group_alpha.h"
#include "presentation/behaviours/kor_swipe_detectors.h"
#include "presentation/behaviours/kor_target_position_follower.h"
#include "presentation/camera/kor_camera_manager.h"
#include "presentation/camera/kor_debug_camera_switcher.h"
#include "presentation/camera/kor_rig_cameras.h"
#include "presentation/menus/kor_game_settings_menu_view.h"
#include "presentation/menus/kor_gameplay_menu_view.h"
#include "presentation/menus/kor_open_menu_parent.h"
#include "presentation/popups/kor_popup_base.h"
#include "presentation/popups/kor_popup_manager.h"
#include "presentation/popups/kor_popup_source_follower.h"
#include "presentation/quests/kor_quest_manager.h"
#include "presentation/store_views/kor_store_button_views.h"
#include "presentation/store_views/kor_store_rate_us_panel_view.h"
#include "presentation/store_views/kor_update_app_version_view.h"
#include "presentation/tutorial/kor_tutorial_controller.h"
#include "presentation/views/kor_boot_view.h"
#include "presentation/views/kor_image_percent_view.h"
#include "presentation/views/kor_tab_views.h"
#include "services/register_types.h"

namespace Korvane {

// The aliases build on one another, so View has to come before Menu, and Menu before Settings. A
// name such as Settings::KorGameSettingsMenuView stands for the one in
// Engine::Presentation::View::Menu::Game::Settings.
void RegisterPresentationTypes(engine::TypeRegistry& types) {
    namespace View = Engine::Presentation::View;
    namespace Menu = View::Menu;
    namespace Settings = Menu::Game::Settings;
    namespace Tabs = Mirelda::Presentation::View;
    using namespace Engine;

    RegisterServicesTypes(types);
    // The two swipe detectors are separate types that share a name, one of them in the Input
    // namespace, so both are listed.
    types.Add<KorContinuousBlobLightProjector, KorContinuousRotater, KorKeepOnSceneLoad,
              KorMaterialRenderQueueSetter, KorSetActiveByCanvasGroupAlpha, KorSwipeDetector,
              Input::KorSwipeDetector, KorTargetPositionFollower>();
    types.Add<Rendering::KorCameraManager, Rendering::KorDebugCameraSwitcher,
              Rendering::KorRigVibrationCamera>();
    types.Add<Menu::KorMenuManager, Menu::KorOpenMenuParent, Menu::KorPlaceholderMenuView,
              Menu::Game::KorGameplayMenuView, Settings::KorGameSettingsMenuButtonView,
              Settings::KorGameSettingsMenuItemButtonView, Settings::KorGameSettingsMenuView>();
    types.Add<Popup::KorPopupBase, Popup::KorPopupManager, Popup::KorPopupSourceFollower>();
    // KorCondition leaves Check without a body and KorGoal has a protected constructor, so these
    // two are registered as bases and not as types to create directly. KorQuest can be used as it
    // is.
    types.Add<Quest::KorQuestManager, Quest::Model::KorQuest, Quest::Goal::KorGoal,
              Quest::Condition::Model::KorCondition>();
    types.Add<View::Feedback::Mail::KorFeedbackMailButtonView, View::Store::KorRateUsButtonView,
              View::Store::KorStoreMoreGamesButtonView, View::Store::KorStoreRateUsPanelView,
              View::Web::Api::Store::KorUpdateAppVersionView>();
    types.Add<Tutorial::KorTutorialController, Tutorial::KorTutorialItem,
              Tutorial::KorTutorialItemIdentifier>();
    // The tab views live in a different namespace from the other views, hence their own alias.
    types.Add<View::KorBootView, View::KorImagePercentView, Tabs::KorTabsView, Tabs::KorTabView>();
}

}  // namespace Korvane
