/*
 * Moves the screen through the states of a level: the main panel before the start, the game panel
 * during the run, the end panel after a success. HandleStarted() sets the opening state without
 * fades, and the level events then cross-fade from one panel to the next. The common panel is
 * switched on at the start and left alone afterwards. A success may also bring up the rating
 * request, which a saved preference limits to one time.
 */
#include "game/ui/ui_manager.h"

#include "config/prefs/kor_prefs.h"
#include "engine/ui/canvas.h"
#include "game/level/level_manager.h"
#include "game/locator/singleton.h"
#include "game/locator/tav_core_events.h"
#include "services/store/kor_store_events.h"

namespace Korvane::Pellora::UI {

namespace KorPrefs = Engine::Data::Configuration::Prefs::KorPrefs;

namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr const char* kRateUsKey = "IsShownRateUs";
constexpr int kFirstRateUsLevel = 3;

void AskForRatingOnce() {
    // At an index of 2 nothing is asked or saved; from 3 on, the first success asks and later ones
    // find the key set.
    if (Singleton::Instance()->LevelManager()->ActiveLevelIndex() >= kFirstRateUsLevel &&
        !KorPrefs::GetBool(kRateUsKey)) {
        // The key is saved before the request goes out, so it counts as asked whatever comes of
        // the request.
        KorPrefs::SetBool(kRateUsKey, true);
        KorPrefs::Save();
        KorMessageBus::Publish<Store::Events::KorStoreEvents::OnOpenRateUs>();
    }
}

}  // namespace

void UIManager::Describe(engine::TypeBuilder<UIManager>& type) {
    type.Field("SettingValue", &UIManager::SettingValue)
        .Field("WorldSpaceCanvas", &UIManager::WorldSpaceCanvas)
        .Field("mainPanel", &UIManager::mainPanel)
        .Field("gamePanel", &UIManager::gamePanel)
        .Field("endPanel", &UIManager::endPanel)
        .Field("commonPanel", &UIManager::commonPanel);
}

void UIManager::HandleStarted() {
    GameComponent::HandleStarted();
    mainPanel->SetActiveImmediately(true);
    gamePanel->SetActiveImmediately(false);
    endPanel->SetActiveImmediately(false);
    commonPanel->SetActiveImmediately(true);
}

void UIManager::RegisterEventHandlers() {
    Subscribe<TavLevelEvents::OnStart>([this] { OnStartEvent(); });
    Subscribe<TavLevelEvents::OnSuccess>([this] { OnSuccessEvent(); });
}

void UIManager::OnStartEvent() {
    mainPanel->SetActiveSmooth(false, kFadeSeconds);
    gamePanel->SetActiveSmooth(true, kFadeSeconds);
}

void UIManager::OnSuccessEvent() {
    AskForRatingOnce();
    gamePanel->SetActiveSmooth(false, kFadeSeconds);
    endPanel->SetActiveSmooth(true, kFadeSeconds);
    // Comes after SetActiveSmooth(), which has already made the panel's object active, so the
    // screen grows inside a panel that is fading in.
    endPanel->EnableSuccessScreen();
}

void UIManager::CloseEndPanel() {
    endPanel->SetActiveImmediately(false);
}

void UIManager::AdoptLabel(engine::Transform& label) {
    label.SetParent(&WorldSpaceCanvas->GetTransform());
}

}  // namespace Korvane::Pellora::UI
