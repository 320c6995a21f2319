#pragma once

namespace Korvane::Engine::Data::Model {

/// Where a kind of file is kept.
enum class KorAppDataPath {
    /// The application's own data directory.
    Default,
    PersistentDataPath,
    /// Among the shipped assets, which are loaded by path and have no directory to write to.
    Resources,
};

}  // namespace Korvane::Engine::Data::Model
