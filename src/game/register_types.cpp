/*
 * Hands the game's component and data types to the engine's type registry. RegisterGameTypes first
 * lets the level module add its own types, then adds the rest in groups by subject. A new type
 * needs its header in the list of includes and its name in one of the Add calls.
 */
#include "game/register_types.h"

#include "game/data/data_manager.h"
#include "game/data/tuning.h"
#include "game/economy/collectible_money.h"
#include "game/economy/money_pop_up_handler.h"
#include "game/effects/main_particle_template.h"
#include "game/effects/vfx_manager.h"
#include "game/finish/finish.h"
#include "game/finish/multiplier.h"
#include "game/gates/incremental_gate.h"
#include "game/level/level_manager.h"
#include "game/locator/singleton.h"
#include "game/misc/camera_controller.h"
#include "game/misc/cube_image_creator.h"
#include "game/misc/delay_handler.h"
#include "game/misc/input_manager.h"
#include "game/misc/lod_object.h"
#include "game/misc/object_pool.h"
#include "game/misc/player_swerve.h"
#include "game/misc/pool_manager.h"
#include "game/misc/sound_manager.h"
#include "game/misc/test.h"
#include "game/misc/train_spline_level.h"
#include "game/misc/un_visible_graphic.h"
#include "game/obstacles/destructible_base.h"
#include "game/obstacles/destructible_beads.h"
#include "game/obstacles/destructible_rope.h"
#include "game/obstacles/destructible_stone.h"
#include "game/obstacles/fractal_bead.h"
#include "game/obstacles/obstacle_base.h"
#include "game/painting/bead_painting.h"
#include "game/player/player_animation_controller.h"
#include "game/player/player_data_controller.h"
#include "game/player/player_movement_controller.h"
#include "game/shooting/bullet.h"
#include "game/shooting/player_shooting_controller.h"
#include "game/table/bead_grid.h"
#include "game/table/collectible_bean.h"
#include "game/table/collectible_handler.h"
#include "game/table/level_up_handler.h"
#include "game/table/pen_controller.h"
#include "game/table/pen_physics_controller.h"
#include "game/table/table_base.h"
#include "game/ui/money_ui.h"
#include "game/ui/panels.h"
#include "game/ui/settings_panel.h"
#include "game/ui/ui_manager.h"
#include "game/ui/upgrade_button_base.h"
#include "game/ui/world_labels.h"
#include "level/register_types.h"

namespace Korvane {

// The using directives shorten the names below, so that Player::PlayerDataController and
// Table::BeadPainting can be written without their outer namespaces. None of the calls uses a
// result of another.
void RegisterGameTypes(engine::TypeRegistry& types) {
    using namespace Pellora;
    using namespace Pellora::Core;

    RegisterLevelTypes(types);
    // Other code reaches the data and level managers through Singleton. The pool manager and the
    // money pop-up handler, which it also hands out, are added further down.
    types.Add<Singleton, Data::DataManager, Level::LevelManager>();
    // PlayerDataController loads its tuning through SO_Player and SO_Bullet, and a bullet refers
    // to SO_BulletTrail for the look of its trail.
    types.Add<Data::SO::SO_Player, Data::SO::SO_Bullet, Data::SO::SO_BulletTrail>();
    // The movement controller reads the tuning that the data controller loads when it starts.
    types.Add<Player::PlayerDataController, Player::PlayerMovementController,
              Player::PlayerAnimationController>();
    // The shooting controller takes its bullets from the PoolManager added below, and they return
    // there. IDamageable, which bullets look for on contact, has pure virtual methods and is not
    // listed itself.
    types.Add<Player::ShootingSystem::Bullet, Player::ShootingSystem::PlayerShootingController>();
    // PriceUI is the label that holds a bead painting's price until it is collected.
    types.Add<UI::UIManager, UI::UpgradeButtons::UpgradeButtonBase, MoneyUI, UI::GateUI,
              UI::PriceUI, HealthUI>();
    types.Add<MainPanel, GamePanel, EndPanel, UI::Panels::CommonPanel, UI::Panels::SettingsPanel,
              UI::Panels::SettingsUI>();
    types.Add<Misc::ObjectPool, Misc::PoolManager, Misc::SoundManager, Misc::DelayHandler,
              Misc::UnVisibleGraphic, Misc::CubeImageCreator>();
    types.Add<CameraController, Input::InputManager, Vantrel::PlayerSwerve, LODObject, Test,
              Quendal::TrainSplineLevel>();
    // An unbreakable obstacle knows the character by its CollectibleHandler.
    types.Add<Collectible::CollectibleBean, Collectible::CollectibleHandler, Table::TableBase,
              Table::PenController, Table::PenPhysicsController, LevelUpSystem::LevelUpHandler>();
    types.Add<GridSystem::BeadGrid, GridSystem::BeadGridItem>();
    types.Add<Obstacle::DestructibleBeads, Obstacle::DestructibleRope, Obstacle::DestructibleStone,
              Obstacle::FractalBead, Obstacle::ObstacleBase>();
    // BeadPainting belongs to the Table namespace, although its header lies under painting.
    types.Add<Gate::IncrementalGate, Table::BeadPainting>();
    // MoneyPopUpHandler runs the callback that adds a collected painting's price to the level.
    types.Add<Money::CollectibleMoney, Money::MoneyPopUpHandler>();
    types.Add<Finish::Finish, Finish::Multiplier>();
    types.Add<Particle::VfxManager, Particle::MainParticleTemplate>();
}

}  // namespace Korvane
