/*
 * Reads and writes the saved fields of described classes without any contract. Reading follows the
 * members of the text and looks each up in the class, while writing follows the class's fields;
 * `IsSavedField` limits both.
 */
#include "engine/serialization/json_utility.h"

namespace engine::JsonUtility {

namespace {

bool IsSavedField(const FieldInfo& member) {
    return member.IsSavedState() && !member.IsProperty;
}

}  // namespace

void Policy::ReadObject(const TypeInfo& type, void* instance, const JsonReader& json) {
    for (const auto& [name, value] : json.Members()) {
        const FieldInfo* member = type.FindField(name);
        // A null leaves the field's present value alone.
        if (member && IsSavedField(*member) && !value.IsNull()) {
            member->Read(instance, value);
        }
    }
}

void Policy::WriteObject(const TypeInfo& type, const void* instance, const JsonWriter& json) {
    json.EmptyObject();
    for (const FieldInfo& member : type.Fields) {
        if (IsSavedField(member)) {
            member.Write(instance, json.Member(member.Name));
        }
    }
}

}  // namespace engine::JsonUtility
