#pragma once

#include <memory>
#include <utility>

#include "engine/base/launch.h"
#include "engine/reflect/type_builder.h"

namespace Korvane::Engine::Data::Configuration::AppConfig::Model {

enum class KorAppPrefs { AppConfig };

class IKorAppConfig {
public:
    virtual ~IKorAppConfig() = default;
};

template <class T = void>
class KorAppConfigBase;

/// A plain record of settings. `KorAppConfigLoader` makes one of each registered class.
template <>
class KorAppConfigBase<> : public IKorAppConfig {
public:
    static void Describe(engine::TypeBuilder<KorAppConfigBase>& type) {
        type.Base<IKorAppConfig>();
    }

    /// Makes `self`, which owns this config, the instance of its class, if that keeps one.
    virtual void BecomeInstance(const std::shared_ptr<KorAppConfigBase>& /*self*/) {}

protected:
    KorAppConfigBase() = default;
};

/// The base of an app config `T` that any code can reach.
template <class T>
class KorAppConfigBase : public KorAppConfigBase<> {
public:
    static void Describe(engine::TypeBuilder<KorAppConfigBase>& type) {
        type.template Base<KorAppConfigBase<>>();
    }

    /// Null until a loader has been created.
    static std::shared_ptr<T> Instance() { return engine::PerLaunch<Shared>().Instance; }
    static void SetInstance(std::shared_ptr<T> instance) {
        engine::PerLaunch<Shared>().Instance = std::move(instance);
    }

    void BecomeInstance(const std::shared_ptr<KorAppConfigBase<>>& self) override {
        SetInstance(std::dynamic_pointer_cast<T>(self));
    }

protected:
    KorAppConfigBase() = default;

private:
    struct Shared {
        std::shared_ptr<T> Instance;
    };
};

}  // namespace Korvane::Engine::Data::Configuration::AppConfig::Model
