/*
 * Turns layer names and numbers from JSON into layer indices, and lists of them into bit masks. A
 * mask reads each list entry just as a single layer is read, so names and numbers may be mixed.
 */
#include "engine/scene/layers.h"

#include "engine/base/launch.h"
#include "engine/reflect/codec.h"

namespace engine {

Layers& Layers::Current() {
    return PerLaunch<Layers>();
}

int Layers::NameToLayer(std::string_view name) const {
    const auto found = ByName.find(name);
    return found == ByName.end() ? -1 : found->second;
}

int Layers::Read(const JsonReader& json) const {
    if (!json.IsText()) {
        return static_cast<int>(json.Integer(0, kCount - 1));
    }
    const int layer = NameToLayer(json.Text());
    if (layer < 0) {
        json.FailExpecting("the name of a layer");
    }
    return layer;
}

void LayerMask::ReadFrom(const JsonReader& json) {
    if (json.IsNumber()) {
        ReadValue(Value, json);
        return;
    }
    unsigned bits = 0;
    for (const JsonReader& layer : json.Items()) {
        // Layers 0 and 5 give 1 | 32 = 33. The shift is unsigned because layer 31 fills the top
        // bit.
        bits |= 1U << static_cast<unsigned>(Layers::Current().Read(layer));
    }
    Value = static_cast<int>(bits);
}

}  // namespace engine
