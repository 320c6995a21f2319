/*
 * Reads and writes described classes by the contracts that the settings' resolver creates.
 * `Deserialize` and `DeserializeAsset` make an instance from the default contract and fill it
 * through `Overwrite`, whose `Policy` asks for the contract again in `ReadObject`. Default
 * settings come from a factory held per launch.
 */
#include "engine/serialization/json_serializer.h"

#include "engine/base/launch.h"

namespace engine::JsonSerializer {

namespace {

struct Defaults {
    SettingsFactory Factory;
};

template <class Maker>
auto Make(const Maker& maker, const TypeInfo& type) {
    if (!maker) {
        throw ArgumentError("The JSON serializer cannot make a " + type.FullName + ".");
    }
    return maker();
}

ObjectContract DefaultContract(const TypeInfo& type) {
    return DefaultSettings()->Resolver->CreateObjectContract(type);
}

}  // namespace

SettingsFactory& DefaultSettingsFactory() {
    return PerLaunch<Defaults>().Factory;
}

void InstallSharedDefaultSettings() {
    // The lambda owns the settings, so a change made through one caller's pointer is seen by all
    // later ones.
    DefaultSettingsFactory() = [settings = std::make_shared<JsonSettings>()] { return settings; };
}

// Never null: a missing factory, or one that returns null, gives a fresh object, and changes to
// that reach nobody else.
std::shared_ptr<JsonSettings> DefaultSettings() {
    const SettingsFactory& factory = DefaultSettingsFactory();
    auto settings = factory ? factory() : nullptr;
    return settings ? settings : std::make_shared<JsonSettings>();
}

void Policy::ReadObject(const TypeInfo& type, void* instance, const JsonReader& json) {
    if (!json.IsObject()) {
        json.FailExpecting("an object");
    }
    const ObjectContract contract = settings_.Resolver->CreateObjectContract(type);
    for (const PropertyContract& property : contract.Properties) {
        // Skipped before the look-up, so text for such a member is ignored without an error.
        if (property.IsIgnored || !property.IsWritable) {
            continue;
        }
        if (const auto value = json.Find(property.Member->Name)) {
            property.Member->Read(instance, *value);
        }
    }
}

void Policy::WriteObject(const TypeInfo& type, const void* instance, const JsonWriter& json) {
    // Comes first, so that a class with nothing to write still gives an object.
    json.EmptyObject();
    const ObjectContract contract = settings_.Resolver->CreateObjectContract(type);
    for (const PropertyContract& property : contract.Properties) {
        if (!property.IsIgnored && property.IsReadable) {
            property.Member->Write(instance, json.Member(property.Member->Name));
        }
    }
}

bool HoldsNothing(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    // For " null\n" the first non-blank is at 1 and the last at 4, so the four characters from 1
    // are compared.
    return first == std::string_view::npos ||
           text.substr(first, text.find_last_not_of(kBlanks) - first + 1) == "null";
}

AnyRecord Deserialize(std::string_view text, const TypeInfo& type, const std::string& source) {
    if (HoldsNothing(text)) {
        return {};
    }
    // The instance must exist before `Overwrite`, which reads into it and does not make one.
    AnyRecord record{&type, Make(DefaultContract(type).MakeRecord, type)};
    Overwrite(text, record, source);
    return record;
}

Ref<Asset> DeserializeAsset(std::string_view text, const TypeInfo& type) {
    if (HoldsNothing(text)) {
        return {};
    }
    const Ref<Asset> asset = Make(DefaultContract(type).MakeAsset, type);
    try {
        Overwrite(text, *asset, type.Name);
    } catch (const Error&) {
        // The caller never receives this asset after an error, so it is disposed of here.
        asset->Dispose();
        throw;
    }
    return asset;
}

}  // namespace engine::JsonSerializer
