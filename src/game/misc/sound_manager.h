#pragma once

#include "engine/scene/component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Korvane::Pellora::Misc {

/// The game's sounds, each played on the caller's own source so that it comes from there. It does
/// not look at the sound switch: `Feedback::Play` does.
class SoundManager : public engine::Component {
public:
    using Clip = engine::Ref<engine::AudioClip>;
    using Source = const engine::Ref<engine::AudioSource>&;

    static void Describe(engine::TypeBuilder<SoundManager>& type);

    /// Plays nothing on a source that is missing, inactive or disabled.
    static void PlaySoundEffect(Source source, const Clip& clip);

    Clip CoinCollectSound;
    Clip BeadCollectSound;
    Clip BeadPlaceSound;
    Clip BeadCrushSound;
    Clip RopeCutSound;
    Clip ObstacleHitSound;
    Clip SuccessSound;
    Clip GateCollectSound;
    Clip PaintingCollectSound;
    Clip PaintingFillSound;

    void PlayCoinCollectSound(Source on) const { PlaySoundEffect(on, CoinCollectSound); }
    void PlayBeadCollectSound(Source on) const { PlaySoundEffect(on, BeadCollectSound); }
    void PlayBeadPlaceSound(Source on) const { PlaySoundEffect(on, BeadPlaceSound); }
    void PlayBeadCrushSound(Source on) const { PlaySoundEffect(on, BeadCrushSound); }
    void PlayRopeCutSound(Source on) const { PlaySoundEffect(on, RopeCutSound); }
    void PlayObstacleHitSound(Source on) const { PlaySoundEffect(on, ObstacleHitSound); }
    void PlaySuccessSound(Source on) const { PlaySoundEffect(on, SuccessSound); }
    void PlayGateCollectSound(Source on) const { PlaySoundEffect(on, GateCollectSound); }
    void PlayPaintingCollectSound(Source on) const { PlaySoundEffect(on, PaintingCollectSound); }
    void PlayPaintingFillSound(Source on) const { PlaySoundEffect(on, PaintingFillSound); }

    /// On the manager's own source.
    void PlaySoundEffect(const Clip& clip) const;
};

}  // namespace Korvane::Pellora::Misc
