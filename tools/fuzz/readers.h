#pragma once

#include <string_view>

namespace fuzz {

/// Gives `input` to the reader of that name, in one launch that lasts as long as the process.
/// Returns when the reader takes the input or refuses it with an `engine::Error`. Anything else is
/// a fault, for which it ends the process, so that libFuzzer keeps the input.
void Feed(std::string_view reader, std::string_view input);

}  // namespace fuzz
