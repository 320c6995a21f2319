#pragma once

#include "engine/assets/template.h"
#include "game/locator/game_component.h"

namespace Korvane::Pellora::Core::Finish {

/// The finish line. It builds the bonus area behind it a part at a time, marks the high score there
/// and celebrates the success.
class Finish : public GameComponent {
public:
    /// The distance between two rows of bonus obstacles, each worth a point of the score.
    static constexpr int kRowSpacing = 12;

    static void Describe(engine::TypeBuilder<Finish>& type);

    /// Keeps bullets out of the bonus area until the line is crossed.
    engine::Ref<engine::SceneObject> BulletKeeper;
    engine::Ref<engine::Transform> ObstaclesParent;
    engine::Ref<engine::Template> FinishPart1;
    engine::Ref<engine::Template> FinishPart2;
    engine::Ref<engine::Template> FinishPart3;
    engine::Ref<engine::Template> FinishPart4;
    /// The marker.
    engine::Ref<engine::Transform> HighScoreTemplate;
    /// The character, once it has crossed the line.
    engine::Ref<engine::Transform> Player;

    /// Whether the last part of the bonus area is in place.
    bool IsBuilt() const { return isBuilt_; }

    /// From the second level on.
    virtual void PlaceHighScore();
    virtual void OnSuccessEvent();

protected:
    void HandleCreated() override { PlaceHighScore(); }
    void HandleStarted() override;
    void HandleTriggerEntered(engine::Collider& other) override;
    void RegisterEventHandlers() override;

private:
    bool isBuilt_ = false;
};

}  // namespace Korvane::Pellora::Core::Finish
