#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

namespace engine {

/// Builds and validates the objects that a template's text describes: see `docs/data-files.md`.
/// `path` is the template's own, or empty. Throws `DataError`.
SceneObject& BuildPrototype(const JsonReader& json, std::string_view path);

}  // namespace engine
