#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "config/custom_asset/kor_cache_file_io.h"
#include "engine/log/log.h"
#include "engine/serialization/json_serializer.h"
#include "engine/serialization/json_utility.h"

namespace Korvane::Engine::Data::Configuration::CustomAsset::Serialization {

/// Turns an object into the JSON of its cache file and back. With no `type` it uses the serializer
/// that the configuration names.
class KorCustomAssetConfigLoadServiceConfigJsonConverter {
public:
    using SerializerType = Model::KorJsonSerializerType;

    explicit KorCustomAssetConfigLoadServiceConfigJsonConverter(IO::ServiceConfigRef config)
        : config_(config), reader_(config) {}

    /// Nothing for an unknown `type`.
    template <class T>
    std::optional<std::string> SerializeObject(const T& value,
                                               std::optional<SerializerType> type = {}) const {
        switch (Chosen(type)) {
            case SerializerType::Json:
                return engine::JsonSerializer::Serialize(value);
            case SerializerType::Engine:
                return engine::JsonUtility::ToJson(value);
        }
        return std::nullopt;
    }

    /// Replaces the lists and nested objects of `target`, and says whether all went well. An error
    /// of the `Json` serializer is logged; one of the `Engine` utility is thrown.
    template <class T>
    bool PopulateObject(std::string_view json, T& target, std::optional<SerializerType> type = {},
                        const std::string& source = "JSON") const {
        switch (Chosen(type)) {
            case SerializerType::Json:
                return engine::Guarded(
                    [&] { engine::JsonSerializer::Overwrite(json, target, source); },
                    LogContext(&target));
            case SerializerType::Engine:
                engine::JsonUtility::Overwrite(json, target, source);
                break;
        }
        return true;
    }

    /// Also throws what the reader throws.
    template <class T>
    bool PopulateObjectAtPath(const std::filesystem::path& path, T& target,
                              std::optional<SerializerType> type = {}) const {
        return PopulateObject(reader_.Read(path).value_or(""), target, type, path.string());
    }

private:
    SerializerType Chosen(std::optional<SerializerType> type) const {
        return type ? *type : config_->JsonSerializerType();
    }

    static const engine::Object* LogContext(const engine::Object* target) { return target; }
    static const engine::Object* LogContext(const void* /*target*/) { return nullptr; }

    IO::ServiceConfigRef config_;
    IO::KorCustomAssetConfigLoadServiceConfigReader reader_;
};

}  // namespace Korvane::Engine::Data::Configuration::CustomAsset::Serialization
