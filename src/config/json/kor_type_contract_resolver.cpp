#include "config/json/kor_type_contract_resolver.h"

#include <algorithm>

#include "engine/assets/assets.h"

namespace Korvane::Json::Serialization {

engine::ObjectContract KorTypeContractResolver::CreateObjectContract(
    const engine::TypeInfo& type) const {
    engine::ObjectContract contract = ContractResolver::CreateObjectContract(type);
    if (type.IsA(engine::TypeOf<engine::DataAsset>())) {
        contract.MakeAsset = [&type] { return engine::Assets::Create(type); };
    }
    return contract;
}

KorTypeContractResolver::Members KorTypeContractResolver::GetMissingMembers(
    const engine::TypeInfo& type, const Members& alreadyAdded) {
    Members missing;
    for (const engine::FieldInfo& member : type.Fields) {
        if (member.Has(engine::Mark::SerializeField) &&
            std::ranges::find(alreadyAdded, &member) == alreadyAdded.end()) {
            missing.push_back(&member);
        }
    }
    std::ranges::stable_partition(missing, [](const auto* member) { return !member->IsProperty; });
    return missing;
}

KorTypeContractResolver::Members KorTypeContractResolver::GetSerializableMembers(
    const engine::TypeInfo& type) const {
    Members members = ContractResolver::GetSerializableMembers(type);
    const Members missing = GetMissingMembers(type, members);
    members.insert(members.end(), missing.begin(), missing.end());
    return members;
}

engine::PropertyContract KorTypeContractResolver::CreateProperty(
    const engine::FieldInfo& member, engine::MemberSelection selection) const {
    engine::PropertyContract property = ContractResolver::CreateProperty(member, selection);
    if (!property.IsIgnored && member.Has(engine::Mark::SerializeField)) {
        property.IsWritable = CanWriteMemberWithSerializeField(&member);
        property.IsReadable = CanReadMemberWithSerializeField(&member);
    }
    return property;
}

}  // namespace Korvane::Json::Serialization
