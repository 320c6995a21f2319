/*
 * Turns a grid's name into a file name, either unchanged or with the time added.
 */
#pragma once

#include <ctime>
#include <string>

#include <fmt/chrono.h>

namespace Korvane::Engine::Systems::FireSystem::Serialization {

class IKorGridInfoFileNameGenerator {
public:
    virtual ~IKorGridInfoFileNameGenerator() = default;

    virtual std::string Generate(const std::string& name) const = 0;
};

class KorGridInfoFileNameGenerator : public IKorGridInfoFileNameGenerator {
public:
    std::string Generate(const std::string& name) const override { return name; }
};

/// Adds the local date and time, as in "Forest-2024.03.03 14.05".
class KorByDateGridInfoFileNameGenerator : public IKorGridInfoFileNameGenerator {
public:
    std::string Generate(const std::string& name) const override {
        // The clock is read on each call and shown to the minute. Two calls with one name in the
        // same minute give the same result, and a later call gives another, so keep the result to
        // find the file again.
        return fmt::format("{0}-{1:%Y.%m.%d %H.%M}", name, fmt::localtime(std::time(nullptr)));
    }
};

}  // namespace Korvane::Engine::Systems::FireSystem::Serialization
