#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/test_runtime.h"

namespace support {

/// The events of one category that the local analytics have written, each as its values joined by
/// spaces: "Start Level-0" for a "progression".
std::vector<std::string> AnalyticsEvents(const TestRuntime& runtime, std::string_view category);

}  // namespace support
