/*
 * Works out which fields of a described class the JSON serializer handles, and how instances are
 * made. `CreateObjectContract` turns the class's opt-in flag into a selection, takes candidates
 * from `GetSerializableMembers` and passes each to `CreateProperty`. Both are virtual, so a
 * subclass can change the list or the treatment alone.
 */
#include "engine/serialization/contract_resolver.h"

namespace engine {

namespace {

bool IsWithinReach(const FieldInfo& member) {
    return member.Has(Mark::JsonProperty) || !member.Has(Mark::NonPublic | Mark::SerializeField);
}

}  // namespace

ObjectContract ContractResolver::CreateObjectContract(const TypeInfo& type) const {
    const auto selection = type.IsJsonOptIn ? MemberSelection::OptIn : MemberSelection::OptOut;
    // An abstract class gets no maker, so deserialising one directly throws.
    return {.Properties = CreateProperties(type, selection),
            .MakeRecord = type.IsAbstract ? nullptr : type.RecordFactory};
}

ContractResolver::Members ContractResolver::GetSerializableMembers(const TypeInfo& type) const {
    Members members;
    for (const FieldInfo& member : type.Fields) {
        if (IsWithinReach(member)) {
            members.push_back(&member);
        }
    }
    return members;
}

PropertyContract ContractResolver::CreateProperty(const FieldInfo& member,
                                                  MemberSelection selection) const {
    const bool isSelected = selection == MemberSelection::OptOut || member.Has(Mark::JsonProperty);
    // Unselected members stay in the contract, marked as ignored. Reach is tested again because an
    // overridden list may hold members beyond it; those are neither readable nor writable.
    return {.Member = &member,
            .IsIgnored = !isSelected || member.Has(Mark::JsonIgnore),
            .IsReadable = IsWithinReach(member),
            .IsWritable = IsWithinReach(member) && member.HasSetter};
}

std::vector<PropertyContract> ContractResolver::CreateProperties(const TypeInfo& type,
                                                                 MemberSelection selection) const {
    std::vector<PropertyContract> properties;
    for (const FieldInfo* member : GetSerializableMembers(type)) {
        properties.push_back(CreateProperty(*member, selection));
    }
    return properties;
}

}  // namespace engine
