#pragma once

#include <string>
#include <utility>

#include "engine/base/random.h"

namespace Korvane {

/// Makes names such as "User42".
class KorRandomUserNameGenerator {
public:
    explicit KorRandomUserNameGenerator(std::string namePrefix = "User")
        : NamePrefix(std::move(namePrefix)) {}

    std::string Execute(int maxValue = 1000) const { return Execute(0, maxValue); }

    /// `maxValue` is left out, unless it equals `minValue`.
    std::string Execute(int minValue, int maxValue) const {
        return NamePrefix +
               std::to_string(engine::Random::NewGenerator().Range(minValue, maxValue));
    }

    std::string NamePrefix;
};

class KorRandomPlayerNameGenerator : public KorRandomUserNameGenerator {
public:
    KorRandomPlayerNameGenerator() : KorRandomUserNameGenerator("Player") {}
};

}  // namespace Korvane
