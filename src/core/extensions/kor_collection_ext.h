#pragma once

#include <algorithm>
#include <ranges>

#include "engine/base/errors.h"
#include "engine/base/random.h"

namespace Korvane::Extensions::KorArrayExt {

/// Throws `IndexError` when there is nothing to pick from.
template <std::ranges::random_access_range Range>
std::ranges::range_value_t<Range> GetRandom(const Range& list) {
    if (std::ranges::empty(list)) {
        throw engine::IndexError("An empty list has no element to pick.");
    }
    const auto count = static_cast<int>(std::ranges::size(list));
    return std::ranges::begin(list)[engine::Random::Range(0, count)];
}

}  // namespace Korvane::Extensions::KorArrayExt

namespace Korvane::Collections::Generic::Extensions::KorIListExt {

/// Spelled out because `std::shuffle` orders the same seed differently in each standard library.
void Shuffle(std::ranges::random_access_range auto& source) {
    auto count = static_cast<int>(std::ranges::size(source));
    if (count < 2) {
        return;
    }
    engine::RandomGenerator random = engine::Random::NewGenerator();
    const auto first = std::ranges::begin(source);
    while (count > 1) {
        const int pick = random.Range(0, count);
        --count;
        std::ranges::iter_swap(first + pick, first + count);
    }
}

}  // namespace Korvane::Collections::Generic::Extensions::KorIListExt
