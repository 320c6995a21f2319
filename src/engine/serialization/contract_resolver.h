#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

/// Whether a class gives the serializer all its public members, or only those marked for JSON.
enum class MemberSelection { OptOut, OptIn };

/// How the serializer treats one member.
struct PropertyContract {
    const FieldInfo* Member = nullptr;
    bool IsIgnored = false;
    /// Its value can be got, and so goes into the JSON.
    bool IsReadable = false;
    /// Its value can be set from the JSON.
    bool IsWritable = false;
};

/// How the serializer treats one class.
struct ObjectContract {
    std::vector<PropertyContract> Properties;

    /// At most one of these two is set. Without it no instance can be deserialised.
    std::function<std::shared_ptr<void>()> MakeRecord;
    std::function<Ref<Asset>()> MakeAsset;
};

/// Decides, class by class, which members the serializer takes and how instances are made. As it
/// stands it takes the public members and those marked `JsonProperty`, and makes only records.
class ContractResolver {
public:
    virtual ~ContractResolver() = default;

    virtual ObjectContract CreateObjectContract(const TypeInfo& type) const;

protected:
    using Members = std::vector<const FieldInfo*>;

    virtual Members GetSerializableMembers(const TypeInfo& type) const;
    virtual PropertyContract CreateProperty(const FieldInfo& member,
                                            MemberSelection selection) const;

private:
    std::vector<PropertyContract> CreateProperties(const TypeInfo& type,
                                                   MemberSelection selection) const;
};

}  // namespace engine
