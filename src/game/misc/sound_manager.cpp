/*
 * Starts a clip on an audio source. The named play methods pair their own clip with the caller's
 * source and hand both to the static overload, which does the work; the other overload supplies
 * the manager's own source.
 */
#include "game/misc/sound_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"

namespace Korvane::Pellora::Misc {

void SoundManager::Describe(engine::TypeBuilder<SoundManager>& type) {
    type.Field("CoinCollectSound", &SoundManager::CoinCollectSound)
        .Field("BeadCollectSound", &SoundManager::BeadCollectSound)
        .Field("BeadPlaceSound", &SoundManager::BeadPlaceSound)
        .Field("BeadCrushSound", &SoundManager::BeadCrushSound)
        .Field("RopeCutSound", &SoundManager::RopeCutSound)
        .Field("ObstacleHitSound", &SoundManager::ObstacleHitSound)
        .Field("SuccessSound", &SoundManager::SuccessSound)
        .Field("GateCollectSound", &SoundManager::GateCollectSound)
        .Field("PaintingCollectSound", &SoundManager::PaintingCollectSound)
        .Field("PaintingFillSound", &SoundManager::PaintingFillSound);
}

// The clip is assigned before Play, so it replaces whatever clip the source held until then.
void SoundManager::PlaySoundEffect(Source source, const Clip& clip) {
    if (source && source->IsActiveAndEnabled()) {
        source->Clip = clip;
        source->Play();
    }
}

// A manager without an audio source stays silent, because the static overload checks for null.
void SoundManager::PlaySoundEffect(const Clip& clip) const {
    PlaySoundEffect(GetComponent<engine::AudioSource>(), clip);
}

}  // namespace Korvane::Pellora::Misc
