// The entry of one libFuzzer target; the build names its reader.

#include <cstddef>
#include <cstdint>

#include "fuzz/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Feed(PELLORA_FUZZ_TARGET, {reinterpret_cast<const char*>(data), size});
    return 0;
}
