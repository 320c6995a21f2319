#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/serialization/contract_resolver.h"
#include "engine/serialization/json_text.h"

namespace engine {

/// What reading does with the lists, maps and nested objects that its target already has.
enum class ObjectCreation { Reuse, Replace };

struct JsonSettings {
    std::shared_ptr<const ContractResolver> Resolver = std::make_shared<ContractResolver>();
    ObjectCreation Creation = ObjectCreation::Reuse;
};

/// Turns described classes into JSON text and back, as the contract resolver says. Reading passes
/// over members that it does not know and leaves alone those that the text lacks; a text that does
/// not parse or fit throws `DataError`. Assets are referred to by path. Main thread only.
namespace JsonSerializer {

using SettingsFactory = std::function<std::shared_ptr<JsonSettings>()>;

/// May be empty, and may be replaced.
SettingsFactory& DefaultSettingsFactory();

/// Installs a factory that hands out one and the same object. For `Runtime`.
void InstallSharedDefaultSettings();

/// What the factory gives; plain settings when there is none.
std::shared_ptr<JsonSettings> DefaultSettings();

/// The serializer's rules, for a `JsonDocument`.
class Policy : public Assets::ReferencePolicy {
public:
    explicit Policy(JsonSettings settings = *DefaultSettings()) : settings_(std::move(settings)) {}

    void ReadObject(const TypeInfo& type, void* instance, const JsonReader& json) override;
    void WriteObject(const TypeInfo& type, const void* instance, const JsonWriter& json) override;
    bool AppendsToCollections() const override {
        return settings_.Creation == ObjectCreation::Reuse;
    }

private:
    JsonSettings settings_;
};

/// Whether the text is blank, or says null.
bool HoldsNothing(std::string_view text);

template <class T>
std::string Serialize(const T& value) {
    Policy policy;
    return ToJsonText(value, policy);
}

/// `source` is what errors call the text. After an error the target may be partly overwritten.
template <class T>
void Populate(std::string_view text, T& target, const std::string& source = "JSON") {
    Policy policy;
    ReadWhole(target, JsonDocument(text, source).Reader(policy));
}

/// The same with `ObjectCreation::Replace`, whatever the default settings say.
template <class T>
void Overwrite(std::string_view text, T& target, const std::string& source = "JSON") {
    Policy policy({DefaultSettings()->Resolver, ObjectCreation::Replace});
    ReadWhole(target, JsonDocument(text, source).Reader(policy));
}

/// Nothing when the text holds nothing.
template <class T>
std::optional<T> Deserialize(std::string_view text, const std::string& source = "JSON") {
    std::optional<T> value;
    if (!HoldsNothing(text)) {
        Overwrite(text, value.emplace(), source);
    }
    return value;
}

// These two throw `ArgumentError` when the contract has no way to make the class.
AnyRecord Deserialize(std::string_view text, const TypeInfo& type,
                      const std::string& source = "JSON");
Ref<Asset> DeserializeAsset(std::string_view text, const TypeInfo& type);

}  // namespace JsonSerializer

}  // namespace engine
