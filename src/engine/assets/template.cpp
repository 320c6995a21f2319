/*
 * Builds the prototype from the template's text and keeps its root.
 */
#include "engine/assets/template.h"

#include "engine/assets/prototype_builder.h"

namespace engine {

void Template::ReadFrom(const JsonReader& json) {
    root_ = &BuildPrototype(json, AssetPath());
}

}  // namespace engine
