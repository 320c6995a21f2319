/*
 * Turns the layer names in the application settings into one bit mask per layer, for Meet to test
 * from both sides.
 */
#include "engine/physics/layer_contacts.h"

#include <fmt/core.h>

#include "engine/assets/application.h"
#include "engine/log/log.h"

namespace engine {

namespace {

int FindLayer(const std::string& name) {
    const int layer = Layers::Current().NameToLayer(name);
    if (layer < 0) {
        Log::Error(fmt::format("Application.json: LayerContacts: there is no layer \"{}\"", name));
    }
    return layer;
}

}  // namespace

LayerContacts::LayerContacts() {
    // A layer that the settings do not name as a key keeps this full mask, so only the other side
    // can refuse it.
    allowed_.fill(kAllLayers);
    for (const auto& [name, others] : Application::Current().LayerContacts) {
        unsigned bits = 0;
        for (const std::string& other : others) {
            if (const int layer = FindLayer(other); layer >= 0) {
                bits |= 1U << static_cast<unsigned>(layer);
            }
        }
        if (const int layer = FindLayer(name); layer >= 0) {
            // Others on layers 0 and 3 give 1 | 8 = 9. An empty list gives 0, and the layer meets
            // nothing.
            allowed_[layer].Value = static_cast<int>(bits);
        }
    }
}

}  // namespace engine
