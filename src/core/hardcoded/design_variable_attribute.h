#pragma once

#include <optional>
#include <string>

namespace Korvane::Engine::DesignVariables::Attributes {

/// Marks a field as one for designers to tune. Attach it with `TypeBuilder::Attribute`.
struct DesignVariableAttribute {
    std::optional<std::string> DisplayName;
};

}  // namespace Korvane::Engine::DesignVariables::Attributes
