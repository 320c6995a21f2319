#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/reflect/json.h"

namespace engine {

/// The names of the 32 layers: the built-in ones, and those of the application settings.
struct Layers {
    static constexpr int kCount = 32;
    static constexpr int kIgnoreRaycast = 2;

    static Layers& Current();

    std::map<std::string, int, std::less<>> ByName = {
        {"Default", 0}, {"TransparentFX", 1}, {"IgnoreRaycast", 2}, {"Water", 4}, {"UI", 5}};

    /// -1 for an unknown name.
    int NameToLayer(std::string_view name) const;

    /// From a name or a number.
    int Read(const JsonReader& json) const;
};

/// One bit for each layer. In data: a list of layers, or the bits as a number.
struct LayerMask {
    int Value = 0;

    bool Includes(int layer) const {
        return ((static_cast<unsigned>(Value) >> static_cast<unsigned>(layer)) & 1U) != 0;
    }

    void ReadFrom(const JsonReader& json);
};

inline constexpr LayerMask kAllLayers{-1};

}  // namespace engine
