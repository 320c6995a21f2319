#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// With its namespace, dotted: "Korvane.Pellora.Level.LevelManager".
std::string QualifiedName(const std::type_info& type);

}  // namespace engine
