/*
 * Lets settings be reset to their defaults, and handed to or read from their owner, without
 * knowing their concrete type.
 */
#pragma once

#include "engine/base/ref.h"

namespace Korvane::Engine::Data::Configuration {

class IKorConfig {
public:
    virtual ~IKorConfig() = default;

    virtual void LoadDefaults() = 0;
};

class IKorConfigurable {
public:
    virtual ~IKorConfigurable() = default;

    virtual engine::Ref<IKorConfig> Config() const = 0;
    virtual void SetConfig(engine::Ref<IKorConfig> config) = 0;
};

}  // namespace Korvane::Engine::Data::Configuration
