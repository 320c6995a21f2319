#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "presentation/register_types.h"
#include "support/pointer.h"

namespace Korvane {

/// A runtime that knows the presentation classes and the test's own, and a finger to use them with.
template <class... TestTypes>
class PresentationFixture : public testing::Test {
protected:
    static engine::SceneObject& At(std::string_view path) {
        const auto object = engine::SceneObject::Find(path);
        if (!object) {
            throw std::runtime_error("There is no object at " + std::string(path));
        }
        return *object;
    }

    template <class T>
    static engine::Ref<T> Find(std::string_view path) {
        return At(path).template GetComponent<T>();
    }

    static bool IsShown(std::string_view path) {
        const auto object = engine::SceneObject::Find(path);
        return object && object->ActiveInHierarchy();
    }

    /// Loads `tests/scenes/<name>.json` and lets it start.
    void Open(std::string_view name) {
        runtime.LoadScene("scenes/" + std::string(name));
        runtime.Step();
    }

    /// Waits out every punch and fade that follows the click.
    void ClickAndWait(std::string_view name) {
        pointer.Click(name);
        runtime.Advance(1.0f);
    }

    support::TestRuntime runtime{[](engine::TypeRegistry& types) {
        RegisterPresentationTypes(types);
        types.Add<TestTypes...>();
    }};
    support::Pointer pointer{runtime};
};

}  // namespace Korvane
