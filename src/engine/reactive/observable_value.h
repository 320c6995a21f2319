#pragma once

#include <concepts>
#include <utility>

#include "engine/reactive/signal.h"
#include "engine/reflect/codec.h"

namespace engine {

/// A value that tells each new subscriber what it is, and every subscriber when it changes.
template <class T>
class ObservableValue {
public:
    ObservableValue() = default;
    explicit ObservableValue(T value) : value_(std::move(value)) {}

    const T& Value() const { return value_; }

    /// An equal value tells nobody.
    void SetValue(T value) {
        if (!(value == value_)) {
            value_ = std::move(value);
            changed_.Emit(value_);
        }
    }

    /// `handler` takes the value, or nothing.
    template <class Handler>
    Subscription Subscribe(Handler handler) const {
        Subscription subscription = changed_.Subscribe(handler);
        if constexpr (std::invocable<Handler&, const T&>) {
            Guarded([&] { handler(value_); });
        } else {
            Guarded(handler);
        }
        return subscription;
    }

private:
    T value_{};
    Signal<const T&> changed_;
};

/// In JSON it is just its value.
template <class T>
struct Codec<ObservableValue<T>> {
    static void Read(ObservableValue<T>& value, const JsonReader& json) {
        value.SetValue(ReadAs<T>(json));
    }
    static void Write(const ObservableValue<T>& value, const JsonWriter& json) {
        WriteValue(value.Value(), json);
    }
    static void Copy(ObservableValue<T>& to, const ObservableValue<T>& from,
                     const CopyMap& copies) {
        T value{};
        CopyValue(value, from.Value(), copies);
        to.SetValue(std::move(value));
    }
};

}  // namespace engine
