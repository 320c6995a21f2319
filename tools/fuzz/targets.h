#pragma once

#include <string>
#include <vector>

#include "support/test_runtime.h"

namespace fuzz {

/// One reader of bytes that come from outside the program.
struct Target {
    std::string Name;

    /// May refuse the input with an `engine::Error`. Any other exception is a fault.
    void (*Read)(support::TestRuntime& runtime, const std::string& input);

    /// Good inputs: at least one.
    std::vector<std::string> Seeds;
    /// Pieces of the format that the seeds lack.
    std::vector<std::string> Tokens;
};

/// Needs a running launch, which it sets up for the readers.
std::vector<Target> AllTargets();

}  // namespace fuzz
