/*
 * Gathers fixed names and numbers as compile-time constants: asset folders, layers, layer masks,
 * tags and scene indices. The masks are computed from the layer numbers, so a changed layer
 * carries over to its mask. A Folder turns a literal into a path with and without its closing
 * slash and builds asset paths from it. The tags and folder paths are views of string literals,
 * which live as long as the program.
 */
#pragma once

#include <string>
#include <string_view>

namespace Korvane::Engine::HardCodeds {

/// The folders under `assets/`, by kind.
namespace KorAssets {

struct Folder {
    // The argument has to end in its one slash, since the last character is cut off without a look
    // at it: "Data/" gives "Data" in Path and "Data/" in Path_. Both are views into the argument,
    // so its characters must outlive the Folder.
    constexpr explicit Folder(std::string_view withSlash)
        : Path(withSlash.substr(0, withSlash.size() - 1)), Path_(withSlash) {}

    /// The path of an asset in the folder.
    std::string Get(std::string_view resource) const { return std::string(Path_).append(resource); }

    std::string_view Path;
    std::string_view Path_;
};

inline constexpr Folder Animations{"Animations/"};
inline constexpr Folder Animators{"Animators/"};
inline constexpr Folder Data{"Data/"};
inline constexpr Folder Fonts{"Fonts/"};
inline constexpr Folder Materials{"Materials/"};
inline constexpr Folder Models{"Models/"};
inline constexpr Folder PhysicMaterials{"PhysicMaterials/"};
inline constexpr Folder Prefabs{"Prefabs/"};
inline constexpr Folder Shaders{"Shaders/"};
inline constexpr Folder Textures{"Textures/"};

}  // namespace KorAssets

namespace KorLayers {

// These are bit positions, not masks: Water is 4 here and 1 << 4 = 16 in KorLayerMasks.
inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int Water = 4;
inline constexpr int UI = 5;

}  // namespace KorLayers

namespace KorLayerMasks {

// In two's complement -1 has all bits set, so it includes each layer. Masks combine with the
// bitwise or: Water | UI is 16 | 32 = 48.
inline constexpr int Everything = -1;
inline constexpr int Nothing = 0;
inline constexpr int Default = 1 << KorLayers::Default;
inline constexpr int TransparentFX = 1 << KorLayers::TransparentFX;
inline constexpr int IgnoreRaycast = 1 << KorLayers::IgnoreRaycast;
inline constexpr int Water = 1 << KorLayers::Water;
inline constexpr int UI = 1 << KorLayers::UI;

}  // namespace KorLayerMasks

namespace KorTags {

inline constexpr std::string_view EditorOnly = "EditorOnly";
inline constexpr std::string_view Finish = "Finish";
inline constexpr std::string_view GameController = "GameController";
inline constexpr std::string_view MainCamera = "MainCamera";
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Respawn = "Respawn";
inline constexpr std::string_view Untagged = "Untagged";

}  // namespace KorTags

/// Build indices.
namespace KorScenes {

inline constexpr int Boot = 0;

}  // namespace KorScenes

}  // namespace Korvane::Engine::HardCodeds
