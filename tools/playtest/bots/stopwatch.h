#pragma once

#include <chrono>

namespace playtest {

/// The real milliseconds that `work` takes.
template <class Work>
double MillisecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace playtest
