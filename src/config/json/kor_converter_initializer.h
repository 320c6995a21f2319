#pragma once

namespace Korvane::Json::Converter::KorConverterInitializer {

/// Puts a `KorTypeContractResolver` into the JSON serializer's default settings, if it has any.
/// Runs once, before the first scene loads.
void Init();

}  // namespace Korvane::Json::Converter::KorConverterInitializer
