/*
 * Shows effects by switching on the scene object that holds them, which must be set before either
 * play call, as both use it unchecked.
 */
#pragma once

#include "engine/scene/transform.h"

namespace Korvane::Engine::Effects {

/// Plays effects by activating the object that holds them.
class KorEffectsPlayer : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<KorEffectsPlayer>& type) {
        type.Field("effects", &KorEffectsPlayer::effects_).Method("Play", &KorEffectsPlayer::Play);
    }

    void Play() { effects_->SetActive(true); }

    void PlayAt(const engine::Vec3& position) {
        // Moved before it is activated, so that nothing starts at the old position.
        effects_->GetTransform().SetPosition(position);
        Play();
    }

private:
    engine::Ref<engine::SceneObject> effects_;
};

}  // namespace Korvane::Engine::Effects
