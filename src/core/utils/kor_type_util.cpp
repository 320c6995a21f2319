#include "core/utils/kor_type_util.h"

#include <functional>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/base/errors.h"
#include "engine/base/launch.h"

namespace Korvane::Utils::KorTypeUtil {

using engine::TypeInfo;

namespace {

TypeSequence CachedTypes() {
    struct Cache {
        std::vector<const TypeInfo*> Types = engine::TypeRegistry::Current().Types();
    };
    for (const TypeInfo* type : engine::PerLaunch<Cache>().Types) {
        co_yield type;
    }
}

TypeSequence Where(TypeSequence types, std::function<bool(const TypeInfo&)> isWanted) {
    for (const TypeInfo* type : types) {
        if (isWanted(*type)) {
            co_yield type;
        }
    }
}

TypeSequence Under(TypeSequence types, std::string nameSpace) {
    return Where(std::move(types), [prefix = std::move(nameSpace)](const TypeInfo& type) {
        return !type.Namespace.empty() && type.Namespace.starts_with(prefix);
    });
}

/// A type in no namespace gives no prefix, and that shows only once the walk meets a type that has
/// a namespace to test.
TypeSequence UnderNamespaceOf(TypeSequence types, const TypeInfo& type) {
    for (const TypeInfo* candidate : Under(std::move(types), "")) {
        if (type.Namespace.empty()) {
            throw engine::ArgumentError(fmt::format("The type {} is in no namespace.", type.Name));
        }
        if (candidate->Namespace.starts_with(type.Namespace)) {
            co_yield candidate;
        }
    }
}

const TypeInfo* FirstNamed(TypeSequence types, std::string TypeInfo::*name,
                           std::string_view wanted) {
    for (const TypeInfo* type : types) {
        if (type->*name == wanted) {
            return type;
        }
    }
    return nullptr;
}

}  // namespace

TypeSequence GetAllTypes(const engine::TypeRegistry& domain) {
    // A copy, as the caller may register a type in the middle of the walk.
    for (const TypeInfo* type : std::vector(domain.Types())) {
        co_yield type;
    }
}

TypeSequence GetTypesUnderNamespace(std::string nameSpace) {
    return Under(GetAllTypes(), std::move(nameSpace));
}

TypeSequence GetTypesUnderNamespaceCached(std::string nameSpace) {
    return Under(CachedTypes(), std::move(nameSpace));
}

TypeSequence GetTypesUnderNamespace(const TypeInfo& type) {
    return UnderNamespaceOf(GetAllTypes(), type);
}

TypeSequence GetTypesUnderNamespaceCached(const TypeInfo& type) {
    return UnderNamespaceOf(CachedTypes(), type);
}

const TypeInfo* GetType(std::string_view type) {
    return FirstNamed(GetAllTypes(), &TypeInfo::FullName, type);
}

const TypeInfo* GetTypeCached(std::string_view type) {
    return FirstNamed(CachedTypes(), &TypeInfo::FullName, type);
}

const TypeInfo* GetTypeWithName(std::string_view type) {
    return FirstNamed(GetAllTypes(), &TypeInfo::Name, type);
}

const TypeInfo* GetTypeWithNameCached(std::string_view type) {
    return FirstNamed(CachedTypes(), &TypeInfo::Name, type);
}

namespace detail {

TypeSequence Children(const TypeInfo& base, const engine::TypeRegistry& domain) {
    return Where(GetAllTypes(domain),
                 [&base](const TypeInfo& type) { return &type != &base && type.IsA(base); });
}

TypeSequence Classes(TypeSequence types) {
    return Where(std::move(types), [](const TypeInfo& type) { return !type.IsInterface; });
}

NameSequence Names(TypeSequence types, std::string TypeInfo::*name) {
    for (const TypeInfo* type : types) {
        co_yield type->*name;
    }
}

}  // namespace detail

}  // namespace Korvane::Utils::KorTypeUtil
