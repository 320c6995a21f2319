#pragma once

#include <cstddef>
#include <initializer_list>
#include <typeinfo>
#include <vector>

#include "engine/base/ref.h"

namespace Korvane {

/// The collaborators that `Construct` receives, each checked against the type that is asked for:
/// `service->Construct({analytics, levelInfo})`.
class KorDependencies {
public:
    /// A reference or pointer to any object or interface, or nothing.
    struct Slot {
        Slot(std::nullptr_t) {}
        template <class T>
        Slot(const engine::Ref<T>& object) : Object(object.template As<engine::Object>()) {}
        template <class T>
        Slot(T* object) : Slot(engine::Ref<T>(object)) {}

        engine::Ref<engine::Object> Object;
    };

    KorDependencies() = default;
    KorDependencies(std::initializer_list<Slot> slots) : slots_(slots) {}

    /// Empty for an empty slot. Throws `IndexError` when there is no such slot, and
    /// `InvalidCastError` when it holds something else.
    template <class T>
    engine::Ref<T> Get(std::size_t index) const {
        const engine::Ref<engine::Object> object = At(index);
        const engine::Ref<T> result = object.As<T>();
        if (object && !result) {
            ThrowWrongType(index, typeid(T));
        }
        return result;
    }

    /// The same, but a missing slot counts as an empty one.
    template <class T>
    engine::Ref<T> GetOptional(std::size_t index) const {
        return index < slots_.size() ? Get<T>(index) : nullptr;
    }

    /// The first that is a `T`; empty when none is.
    template <class T>
    engine::Ref<T> Find() const {
        for (const Slot& slot : slots_) {
            if (const engine::Ref<T> match = slot.Object.As<T>()) {
                return match;
            }
        }
        return nullptr;
    }

private:
    engine::Ref<engine::Object> At(std::size_t index) const;
    [[noreturn]] void ThrowWrongType(std::size_t index, const std::type_info& expected) const;

    std::vector<Slot> slots_;
};

}  // namespace Korvane
