#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/random.h"

namespace fuzz {

/// Makes inputs that are almost right, by damaging ones that are.
class Mutator {
public:
    /// The words of the seeds join the tokens.
    Mutator(std::vector<std::string> seeds, std::vector<std::string> tokens, std::uint64_t seed);

    std::string Next();

    /// Breeds from an input that the reader took, so that later ones stray further.
    void Keep(std::string input);

private:
    void Mutate(std::string& input);
    std::size_t Below(std::size_t limit);
    const std::string& OneOf(const std::vector<std::string>& choices);

    std::vector<std::string> seeds_;
    std::vector<std::string> kept_;
    std::vector<std::string> tokens_;
    engine::RandomGenerator random_;
};

}  // namespace fuzz
