#include "core/singleton/singleton_support.h"

#include <fmt/core.h>

#include "engine/base/errors.h"
#include "engine/base/type_name.h"

namespace Korvane::Engine::DesignPatterns::Singleton::detail {

std::unique_lock<std::recursive_mutex> LockCreation() {
    struct CreationLock {
        std::recursive_mutex Mutex;
    };
    return std::unique_lock(engine::PerLaunch<CreationLock>().Mutex);
}

void ThrowNotAnInstance(const std::type_info& concrete, const std::type_info& instance) {
    throw engine::InvalidCastError(fmt::format("The singleton {} is not a {}.",
                                               engine::QualifiedName(concrete),
                                               engine::QualifiedName(instance)));
}

}  // namespace Korvane::Engine::DesignPatterns::Singleton::detail
