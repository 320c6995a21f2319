#include "core/extensions/kor_type_ext.h"

#include "core/utils/kor_type_util.h"

namespace Korvane::Extensions::KorTypeExt {

using engine::TypeInfo;

bool IsTypeOrSubclassOf(const TypeInfo& src, const TypeInfo& type) {
    return &src == &type || (!type.IsInterface && src.IsA(type));
}

engine::Generator<const TypeInfo*> GetConcreteTypes(const TypeInfo& /*type*/) {
    for (const TypeInfo* candidate : Utils::KorTypeUtil::GetAllTypes()) {
        // A base whose constructor is protected is abstract too, though the language does not say
        // so.
        if (!candidate->IsAbstract && (candidate->ObjectFactory || candidate->RecordFactory)) {
            co_yield candidate;
        }
    }
}

engine::Generator<const TypeInfo*> GetConcreteTypesSubclassOf(const TypeInfo& type) {
    for (const TypeInfo* candidate : GetConcreteTypes(type)) {
        if (candidate != &type && IsTypeOrSubclassOf(*candidate, type)) {
            co_yield candidate;
        }
    }
}

}  // namespace Korvane::Extensions::KorTypeExt
