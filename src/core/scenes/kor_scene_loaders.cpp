/*
 * Describes the scene loaders to the type system: their bases, their stored fields and the Load
 * method. Load is described once, on the common base.
 */
#include "core/scenes/kor_scene_loaders.h"

namespace Korvane::Engine::SceneManagement {

void KorSceneLoaderBase::Describe(engine::TypeBuilder<KorSceneLoaderBase>& type) {
    type.Base<IKorSceneLoader>()
        .Field("mode", &KorSceneLoaderBase::mode_)
        .Method("Load", &IKorSceneLoader::Load);
}

void KorSceneLoaderByIndex::Describe(engine::TypeBuilder<KorSceneLoaderByIndex>& type) {
    type.Base<KorSceneLoaderBase, IKorSceneLoaderByIndex>().Field(
        "sceneBuildIndex", &KorSceneLoaderByIndex::sceneBuildIndex_);
}

void KorSceneLoaderByName::Describe(engine::TypeBuilder<KorSceneLoaderByName>& type) {
    type.Base<KorSceneLoaderBase, IKorSceneLoaderByName>().Field("sceneName",
                                                                 &KorSceneLoaderByName::sceneName_);
}

}  // namespace Korvane::Engine::SceneManagement
