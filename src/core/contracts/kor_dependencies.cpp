/*
 * Holds the parts of the dependency list that need no template: the bounds-checked lookup and the
 * error for an object of the wrong type.
 */
#include "core/contracts/kor_dependencies.h"

#include <fmt/core.h>

#include "engine/base/errors.h"
#include "engine/base/type_name.h"
#include "engine/reflect/type_info.h"

namespace Korvane {

engine::Ref<engine::Object> KorDependencies::At(std::size_t index) const {
    if (index >= slots_.size()) {
        throw engine::IndexError(
            fmt::format("Dependency {} is missing: {} were given.", index, slots_.size()));
    }
    return slots_[index].Object;
}

// Reads the type of the object in the slot, so the slot must not be empty; `Get` checks that
// before it calls.
void KorDependencies::ThrowWrongType(std::size_t index, const std::type_info& expected) const {
    throw engine::InvalidCastError(fmt::format("Dependency {} is a {}, not a {}.", index,
                                               At(index)->GetType().FullName,
                                               engine::QualifiedName(expected)));
}

}  // namespace Korvane
