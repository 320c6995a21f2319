/*
 * Runs the end of a level, from building the bonus area to the celebration. Timers started in
 * `HandleStarted` instantiate the four parts half a second apart under `ObstaclesParent`. Crossing
 * the trigger records the character and opens the way for bullets; the success event later uses
 * that record to place the confetti.
 */
#include "game/finish/finish.h"

#include "engine/physics/collider.h"
#include "game/data/data_manager.h"
#include "game/effects/vfx_manager.h"
#include "game/level/level_manager.h"
#include "game/locator/singleton.h"
#include "game/locator/tav_core_events.h"
#include "game/misc/feedback.h"

namespace Korvane::Pellora::Core::Finish {

void Finish::Describe(engine::TypeBuilder<Finish>& type) {
    type.Field("BulletKeeper", &Finish::BulletKeeper)
        .Field("ObstaclesParent", &Finish::ObstaclesParent)
        .Field("FinishPart1", &Finish::FinishPart1)
        .Field("FinishPart2", &Finish::FinishPart2)
        .Field("FinishPart3", &Finish::FinishPart3)
        .Field("FinishPart4", &Finish::FinishPart4)
        .Field("HighScoreTemplate", &Finish::HighScoreTemplate);
}

void Finish::RegisterEventHandlers() {
    Subscribe<TavLevelEvents::OnSuccess>([this] { OnSuccessEvent(); });
}

void Finish::HandleStarted() {
    GameComponent::HandleStarted();
    // Spread over time, so that no one frame has to make the whole bonus area.
    After(0.5f, [this] { FinishPart1->Instantiate(ObstaclesParent); });
    After(1.0f, [this] {
        FinishPart2->Instantiate(ObstaclesParent);
        // `LevelManager::StartGame` does nothing while this flag is set, so play can begin from
        // here on, a second before the last part is built.
        Singleton::Instance()->LevelManager()->IsLevelBeingCreated = false;
    });
    After(1.5f, [this] { FinishPart3->Instantiate(ObstaclesParent); });
    After(2.0f, [this] {
        FinishPart4->Instantiate(ObstaclesParent);
        isBuilt_ = true;
    });
}

void Finish::PlaceHighScore() {
    const Data::DataManager& progress = *Singleton::Instance()->DataManager();
    if (progress.LevelText() >= 2) {
        // Ten units, then one row for each point: a high score of 5 puts the marker at 5 * 12 + 10
        // = 70.
        const float distance = static_cast<float>(progress.HighScore()) * kRowSpacing + 10.0f;
        HighScoreTemplate->GetSceneObject().SetActive(true);
        HighScoreTemplate->SetLocalPosition({-4.11f, 0.5f, distance});
    }
}

void Finish::HandleTriggerEntered(engine::Collider& other) {
    if (other.GetSceneObject().HasTag("Player")) {
        Singleton::Instance()->LevelManager()->IsFinishReached = true;
        Player = &other.GetTransform();
        BulletKeeper->SetActive(false);
    }
}

void Finish::OnSuccessEvent() {
    // Empty if the level was won without crossing the line; then there is no confetti.
    if (Player) {
        const engine::Vec3 at = Player->Position();
        Singleton::Instance()->VfxManager()->CreateFinishConfettiVfx(
            {at.x + 3.0f, 1.0f, at.z - 2.0f}, {at.x - 3.0f, 1.0f, at.z - 2.0f});
    }
    // Also done on creation; repeated because the high score may have changed during the run.
    PlaceHighScore();
    Feedback::Play(&Misc::SoundManager::PlaySuccessSound, *this);
}

}  // namespace Korvane::Pellora::Core::Finish
