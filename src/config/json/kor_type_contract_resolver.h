#pragma once

#include "engine/serialization/contract_resolver.h"

namespace Korvane::Json::Serialization {

/// Has the JSON serializer also take the members that are saved state without being public, and
/// make data assets the way the engine does.
class KorTypeContractResolver : public engine::ContractResolver {
public:
    engine::ObjectContract CreateObjectContract(const engine::TypeInfo& type) const override;

    /// The members marked `SerializeField` that are not yet listed: fields, then properties.
    static Members GetMissingMembers(const engine::TypeInfo& type, const Members& alreadyAdded);

    static bool CanWriteMemberWithSerializeField(const engine::FieldInfo* member) {
        return !member || member->HasSetter;
    }
    /// Always, as no property is described without a getter.
    static bool CanReadMemberWithSerializeField(const engine::FieldInfo* /*member*/) {
        return true;
    }

protected:
    Members GetSerializableMembers(const engine::TypeInfo& type) const override;
    engine::PropertyContract CreateProperty(const engine::FieldInfo& member,
                                            engine::MemberSelection selection) const override;
};

}  // namespace Korvane::Json::Serialization
