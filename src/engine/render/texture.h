#pragma once

#include <cstdint>

#include "engine/assets/asset.h"
#include "engine/render/bitmap.h"

namespace engine {

/// A picture that can be drawn. In data: `{"File": "Textures/Logo.png"}`.
class Texture : public Asset {
public:
    /// A new asset, which lasts until `Destroy` or the end of the launch.
    static Ref<Texture> Create(Bitmap pixels);

    int Width() const { return pixels_.Width(); }
    int Height() const { return pixels_.Height(); }

    const Bitmap& Pixels() const { return pixels_; }

    /// For changing or replacing the pixels. Ask again for each change.
    Bitmap& EditPixels() {
        ++version_;
        return pixels_;
    }

    /// Rises with every change.
    std::uint32_t Version() const { return version_; }

protected:
    void ReadFrom(const JsonReader& json) override;

private:
    Bitmap pixels_{1, 1};
    std::uint32_t version_ = 0;
};

}  // namespace engine
