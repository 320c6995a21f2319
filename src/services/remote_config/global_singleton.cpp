#include "services/remote_config/global_singleton.h"

#include <fmt/core.h>

#include "engine/log/log.h"

namespace Korvane::Engine::DesignPatterns::Singleton::detail {

void WarnOfRequestAfterQuit(const engine::TypeInfo& type) {
    engine::Log::Warning(
        fmt::format("[Singleton] Instance '{}' already destroyed on application quit. Won't create "
                    "again - returning null.",
                    type.FullName));
}

engine::Ref<engine::Component> AdoptOrCreate(const engine::TypeInfo& type,
                                             engine::Ref<engine::Component> first,
                                             std::size_t count) {
    if (count > 1) {
        engine::Log::Error(
            "[Singleton] Something went really wrong  - there should never be more than 1 "
            "singleton! Reopening the scene might fix it.");
        return first;
    }
    if (first) {
        engine::Log::Info("[Singleton] Using instance already created: " +
                          first->GetSceneObject().Name());
        return first;
    }

    const auto object = engine::SceneObject::Create("(singleton) " + type.FullName);
    engine::Component& created = object->AddComponent(type);
    engine::KeepAcrossScenes(*object);
    engine::Log::Info(
        fmt::format("[Singleton] An instance of {} is needed in the scene, so '{}' was created "
                    "with KeepAcrossScenes.",
                    type.FullName, object->DebugName()));
    return &created;
}

}  // namespace Korvane::Engine::DesignPatterns::Singleton::detail
