/*
 * Holds the object a popup belongs to and hands it out as whatever type a caller asks for. The
 * typed reads all go through the virtual Value, so an implementation supplies just the stored
 * reference and the rule for finding a transform. A failed cast shows up as an empty reference,
 * which callers have to test for.
 */
#pragma once

#include "engine/scene/transform.h"

namespace Korvane::Engine::Popup {

/// The object in the world that a popup belongs to.
class IKorPopupSource {
public:
    virtual ~IKorPopupSource() = default;

    virtual engine::Ref<engine::Object> Value() const = 0;
    virtual void SetValue(engine::Ref<engine::Object> value) = 0;

    /// Empty unless the value is a scene object or a component.
    virtual engine::Ref<engine::Transform> ValueTransform() const = 0;

    template <class T>
    engine::Ref<T> GetValueAs() const {
        return Value().As<T>();
    }

    // The output is overwritten even on failure: after false it is empty, and whatever it held
    // before is gone.
    template <class T>
    bool TryGetValue(engine::Ref<T>& value) const {
        value = GetValueAs<T>();
        return static_cast<bool>(value);
    }
};

class KorPopupSource : public IKorPopupSource {
public:
    explicit KorPopupSource(engine::Ref<engine::Object> value = {}) : value_(value) {}

    engine::Ref<engine::Object> Value() const override { return value_; }
    void SetValue(engine::Ref<engine::Object> value) override { value_ = value; }

    engine::Ref<engine::Transform> ValueTransform() const override {
        if (const auto object = GetValueAs<engine::SceneObject>()) {
            return &object->GetTransform();
        }
        const auto component = GetValueAs<engine::Component>();
        return component ? &component->GetTransform() : nullptr;
    }

private:
    engine::Ref<engine::Object> value_;
};

}  // namespace Korvane::Engine::Popup
