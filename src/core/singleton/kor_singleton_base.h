#pragma once

#include <string>
#include <utility>

#include <fmt/core.h>

#include "core/contracts/kor_contracts.h"
#include "core/singleton/singleton_support.h"
#include "engine/log/log.h"
#include "engine/scene/component.h"

namespace Korvane::Engine::DesignPatterns::Singleton {

/// What global and scene singletons share. `TConcrete` is the component that is found or made, and
/// `TInstance` the type it is handed out as; the derived class implements that itself.
template <class TInstance, class TConcrete>
class KorSingletonBase : public engine::Component,
                         public virtual IKorInitializable,
                         public virtual IKorNamable {
public:
    static void Describe(engine::TypeBuilder<KorSingletonBase>& type) {
        type.template Base<IKorInitializable, IKorNamable>().Field(
            "isAutoInitialized", &KorSingletonBase::isAutoInitialized_);
    }

    /// True once the application quits or any instance is destroyed. No new one is made after that.
    static bool IsShuttingDown() { return engine::PerLaunch<Shared>().IsShuttingDown; }

    bool IsAutoInitialized() const override { return isAutoInitialized_; }
    void SetIsAutoInitialized(bool isAuto) override { isAutoInitialized_ = isAuto; }

    bool IsInitialized() const override { return isInitialized_; }
    virtual void SetIsInitialized(bool isInitialized) { isInitialized_ = isInitialized; }
    void Initialize() override { SetIsInitialized(true); }

    /// What an object made for the singleton is called; when empty, the name of its class.
    std::string Name() const override { return name_; }
    void SetName(std::string name) override { name_ = std::move(name); }

protected:
    KorSingletonBase() = default;

    /// Finds the component, inactive or not, or else makes it, and sees that it is initialised.
    /// A request that comes from within gets the component as it stands.
    static engine::Ref<TConcrete> CreateNewInstance() {
        auto& shared = engine::PerLaunch<Shared>();
        if (shared.InProgress) {
            return shared.InProgress;
        }
        const ProgressScope scope{shared};
        shared.InProgress =
            engine::SceneObject::FindFirst<TConcrete>(engine::Search::IncludeInactive);
        if (!shared.InProgress) {
            if (shared.IsShuttingDown) {
                engine::Log::Warning(
                    fmt::format("[{0}] Instance is already destroyed. Returning null.",
                                engine::TypeOf<TConcrete>().FullName));
                return nullptr;
            }
            AddToNewObject(shared.InProgress);
        }
        if (IKorInitializable& instance = *shared.InProgress; !instance.IsInitialized()) {
            instance.Initialize();
        }
        return shared.InProgress;
    }

    void HandleQuit() override { engine::PerLaunch<Shared>().IsShuttingDown = true; }
    void HandleDestroyed() override { engine::PerLaunch<Shared>().IsShuttingDown = true; }

private:
    struct Shared {
        bool IsShuttingDown = false;
        engine::Ref<TConcrete> InProgress;
    };
    struct ProgressScope {
        Shared& State;
        ~ProgressScope() { State.InProgress = nullptr; }
    };

    /// Sets `component` before it is created, as its creation may already ask for the instance.
    static void AddToNewObject(engine::Ref<TConcrete>& component) {
        const engine::Ref<engine::SceneObject> object =
            engine::SceneObject::Create(engine::TypeOf<TConcrete>().Name);
        object->AddComponent<TConcrete>([&](TConcrete& added) { component = &added; });
        if (std::string name = component->Name(); !name.empty()) {
            object->SetName(std::move(name));
        }
    }

    std::string name_;
    bool isAutoInitialized_ = false;
    bool isInitialized_ = false;
};

}  // namespace Korvane::Engine::DesignPatterns::Singleton
