/*
 * Fills textures from a bitmap in memory or from a picture file named in data. Both ways go
 * through EditPixels, so the version rises.
 */
#include "engine/render/texture.h"

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/base/errors.h"
#include "engine/storage/files.h"

namespace engine {

Ref<Texture> Texture::Create(Bitmap pixels) {
    const Ref<Texture> texture = Assets::Create<Texture>();
    texture->EditPixels() = std::move(pixels);
    return texture;
}

void Texture::ReadFrom(const JsonReader& json) {
    json.AllowOnly({"Type", "File"});
    const JsonReader name = json.Member("File");
    const std::optional<std::filesystem::path> file = Assets::Locate(name.Text());
    const std::optional<std::string> content = file ? ReadFile(*file) : std::nullopt;
    if (!content) {
        // Covers both a name that cannot be located and a file that cannot be read.
        name.Fail(fmt::format("there is no file \"{}\"", name.Text()));
    }
    try {
        EditPixels() = Bitmap::Decode(std::vector<std::uint8_t>(content->begin(), content->end()),
                                      name.Text());
    } catch (const FormatError& error) {
        // Reports a picture that cannot be decoded against the same member as a missing file.
        name.Fail(error.what());
    }
}

}  // namespace engine
