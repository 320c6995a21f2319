/*
 * Holds images in memory and converts them from PNG or JPEG and to PNG through SDL_image. Decode
 * inspects the header and the claimed size before it hands the bytes to the decoder, then converts
 * the result to four bytes a pixel. SDL surfaces start with the top row and a Bitmap with the
 * bottom one, so both directions go through RowFromBottom. Pixel access goes through OffsetOf,
 * which checks the range.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/base/errors.h"
#include "engine/render/packed_color.h"
#include "engine/storage/files.h"

namespace engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using ByteView = std::span<const std::uint8_t>;

std::size_t BytesPerPixel(PixelFormat format) {
    return format == PixelFormat::Rgba ? 4 : 1;
}

// Steps by pitch rather than by width, because SDL may pad its rows. In a surface 10 high, y = 0
// gives row 9.
std::uint8_t* RowFromBottom(const SDL_Surface& surface, int y) {
    return static_cast<std::uint8_t*>(surface.pixels) +
           static_cast<std::ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

// The caller must make sure that the range lies within the bytes. For example, 0x01 0x2C gives 1 *
// 256 + 44 = 300.
std::size_t BigEndian(ByteView bytes, std::size_t offset, std::size_t length) {
    std::size_t value = 0;
    for (const std::uint8_t byte : bytes.subspan(offset, length)) {
        value = (value << 8U) | byte;
    }
    return value;
}

// Matches the 8-byte signature, then the length 13 and the type of the IHDR chunk. Asking for 24
// bytes lets LongerSide read the width at 16 and the height at 20.
bool IsPng(ByteView bytes) {
    return bytes.size() >= 24 &&
           std::memcmp(bytes.data(), "\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) == 0;
}

/// Whether the chunks of a PNG lead to its closing one. The decoder does not notice running out of
/// bytes, and may read the last chunk for ever.
bool ReachesItsEnd(ByteView png) {
    // Each chunk has 4 bytes of length, 4 of type and 4 of checksum around its data. A chunk with
    // 13 bytes of data at 8 therefore puts the next one at 8 + 12 + 13 = 33.
    constexpr std::size_t kChunkFrame = 12;
    for (std::size_t at = 8; at + kChunkFrame <= png.size();
         at += kChunkFrame + BigEndian(png, at, 4)) {
        if (std::memcmp(&png[at + 4], "IEND", 4) == 0) {
            return true;
        }
    }
    return false;
}

/// What the header of a PNG or a JPEG claims. The decoder would allocate that before we could
/// object.
std::optional<std::size_t> LongerSide(ByteView bytes) {
    if (IsPng(bytes)) {
        return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
    }
    if (bytes.size() < 2 || BigEndian(bytes, 0, 2) != 0xFFD8) {
        return std::nullopt;
    }
    // Walks the JPEG segments up to a frame header, which stores the height 5 bytes after its
    // start and the width 7 bytes after. Nine bytes must remain, so that both can be read.
    for (std::size_t at = 2; at + 9 <= bytes.size() && bytes[at] == 0xFF;) {
        const std::uint8_t marker = bytes[at + 1];
        if (marker >= 0xC0 && marker <= 0xC2) {
            return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
        }
        // A second 0xFF is padding, so the walk moves on by one byte. Otherwise it skips the
        // marker's 2 bytes and the segment length, which counts its own 2 bytes.
        at += marker == 0xFF ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

}  // namespace

Bitmap::Bitmap(int width, int height, PixelFormat format)
    : width_(width), height_(height), format_(format) {
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
        throw ArgumentError(fmt::format("An image cannot be {} by {} pixels.", width, height));
    }
    bytes_.resize(BytesPerPixel(format) * width * height);
}

Bitmap Bitmap::Decode(ByteView bytes, std::string_view name) {
    const std::optional<std::size_t> side = LongerSide(bytes);
    if (!side) {
        throw FormatError(fmt::format("{} is neither PNG nor JPEG.", name));
    }
    if (*side > kLargestSide) {
        throw FormatError(fmt::format("{} is more than {} pixels across.", name, kLargestSide));
    }
    if (IsPng(bytes) && !ReachesItsEnd(bytes)) {
        throw FormatError(fmt::format("{} is damaged: it is cut short.", name));
    }
    // Only the format that the header names. Left to guess, the decoder would read bytes that only
    // begin like a JPEG in whatever other format they look like, such as SVG.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(bytes.data(), SaturateToInt(std::ssize(bytes))), SDL_RWclose);
    const Surface decoded(
        IsPng(bytes) ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()),
        SDL_FreeSurface);
    const Surface rgba(
        decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
        SDL_FreeSurface);
    // Covers a failed decode as well as a failed conversion, since a null decoded surface leaves
    // this one null too.
    if (!rgba) {
        throw FormatError(fmt::format("{} is damaged: {}", name, SDL_GetError()));
    }

    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        std::copy_n(RowFromBottom(*rgba, y), rgba->w * 4, &bitmap.bytes_[bitmap.OffsetOf(0, y)]);
    }
    return bitmap;
}

std::vector<std::uint8_t> Bitmap::EncodePng() const {
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    for (int y = 0; surface && y < height_; ++y) {
        std::uint8_t* row = RowFromBottom(*surface, y);
        for (int x = 0; x < width_; ++x) {
            row = std::ranges::copy(Pack(Pixel(x, y)), row).out;
        }
    }

    // Room for noise, which does not compress.
    std::vector<std::uint8_t> png(std::size_t{6} * width_ * height_ + 4096);
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_RWclose);
    // SDL_FALSE leaves the stream open, as its position is still needed below to tell how many
    // bytes were written.
    if (!surface || !stream || IMG_SavePNG_RW(surface.get(), stream.get(), SDL_FALSE) != 0) {
        throw Error(fmt::format("Cannot encode an image as PNG: {}", SDL_GetError()));
    }
    png.resize(SDL_RWtell(stream.get()));
    png.shrink_to_fit();
    return png;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // Encoding comes first, so an image that cannot be encoded leaves the file untouched.
    const std::vector<std::uint8_t> png = EncodePng();
    WriteFileAtomically(file, std::string(png.begin(), png.end()));
}

Color Bitmap::Pixel(int x, int y) const {
    const std::size_t at = OffsetOf(x, y);
    const auto channel = [&](std::size_t i) { return static_cast<float>(bytes_[at + i]) / 255.0f; };
    return format_ == PixelFormat::Alpha ? kWhite.WithAlpha(channel(0))
                                         : Color{channel(0), channel(1), channel(2), channel(3)};
}

void Bitmap::SetPixel(int x, int y, const Color& color) {
    const PackedColor packed = Pack(color);
    // Alpha is the last of the four packed bytes, so the last one serves an Alpha bitmap and the
    // last four an Rgba one.
    std::ranges::copy(std::span(packed).last(BytesPerPixel(format_)), &bytes_[OffsetOf(x, y)]);
}

std::size_t Bitmap::OffsetOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        throw IndexError(
            fmt::format("An image of {} by {} has no pixel ({}, {}).", width_, height_, x, y));
    }
    // In an Rgba bitmap 10 wide, pixel (3, 2) starts at (2 * 10 + 3) * 4 = 92.
    return (static_cast<std::size_t>(y) * width_ + x) * BytesPerPixel(format_);
}

}  // namespace engine
