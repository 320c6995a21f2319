#include "config/json/kor_converter_initializer.h"

#include "config/json/kor_type_contract_resolver.h"
#include "engine/serialization/json_serializer.h"

namespace Korvane::Json::Converter::KorConverterInitializer {

void Init() {
    const auto& factory = engine::JsonSerializer::DefaultSettingsFactory();
    if (const auto settings = factory ? factory() : nullptr) {
        settings->Resolver = std::make_shared<Serialization::KorTypeContractResolver>();
    }
}

}  // namespace Korvane::Json::Converter::KorConverterInitializer
