#pragma once

#include <cstdint>

namespace support {

/// How often this thread has called `operator new`.
std::int64_t AllocationCount();

}  // namespace support
