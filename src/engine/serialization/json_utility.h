#pragma once

#include <string>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/serialization/json_text.h"

/// JSON with no settings: the saved fields of a described class, whatever their JSON marks. Reading
/// passes over members that are unknown or null; a text that does not parse or fit throws
/// `DataError`. Assets are referred to by path. Main thread only.
namespace engine::JsonUtility {

class Policy : public Assets::ReferencePolicy {
public:
    void ReadObject(const TypeInfo& type, void* instance, const JsonReader& json) override;
    void WriteObject(const TypeInfo& type, const void* instance, const JsonWriter& json) override;
};

template <class T>
std::string ToJson(const T& value) {
    Policy policy;
    return ToJsonText(value, policy);
}

/// `source` is what errors call the text.
template <class T>
void Overwrite(std::string_view text, T& target, const std::string& source = "JSON") {
    Policy policy;
    ReadWhole(target, JsonDocument(text, source).Reader(policy));
}

template <class T>
T FromJson(std::string_view text, const std::string& source = "JSON") {
    T value{};
    Overwrite(text, value, source);
    return value;
}

}  // namespace engine::JsonUtility
