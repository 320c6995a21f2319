#pragma once

#include "core/extensions/kor_date_time_ext.h"
#include "core/extensions/kor_enum_ext.h"
#include "core/extensions/kor_string_ext.h"
#include "core/extensions/kor_type_ext.h"

/// The developer library's names for the framework's base-type operations.
namespace Dorelik::Extensions {

namespace CharExt = Korvane::Extensions::KorCharExt;
namespace DateTimeExt = Korvane::Extensions::KorDateTimeExt;
namespace ObjectExt = Korvane::Extensions::KorObjectExt;
namespace StringExt = Korvane::Extensions::KorStringExt;

namespace EnumExt {
using Korvane::Extensions::KorEnumExt::HasAnyFlag;
using Korvane::Extensions::KorEnumExt::HasFlags;
}  // namespace EnumExt

namespace TypeExt {
using Korvane::Extensions::KorTypeExt::GetConcreteTypes;
using Korvane::Extensions::KorTypeExt::GetConcreteTypesSubclassOf;
}  // namespace TypeExt

}  // namespace Dorelik::Extensions
