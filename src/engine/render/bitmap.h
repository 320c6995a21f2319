#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine {

/// Red, green, blue and straight alpha, a byte each; or one byte, which reads as white with that
/// alpha.
enum class PixelFormat { Rgba, Alpha };

/// Pixels in memory, the bottom row first.
class Bitmap {
public:
    static constexpr int kLargestSide = 8192;

    Bitmap() = default;
    /// Every byte is 0. Throws `ArgumentError` for a side below 1 or above `kLargestSide`.
    Bitmap(int width, int height, PixelFormat format = PixelFormat::Rgba);

    /// Reads PNG or JPEG. Throws `FormatError`, with `name`, for a damaged or enormous image.
    static Bitmap Decode(std::span<const std::uint8_t> bytes, std::string_view name = "The image");

    std::vector<std::uint8_t> EncodePng() const;
    /// Throws `IoError`.
    void SavePng(const std::filesystem::path& file) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    PixelFormat Format() const { return format_; }

    std::span<std::uint8_t> Bytes() { return bytes_; }
    std::span<const std::uint8_t> Bytes() const { return bytes_; }

    /// These throw `IndexError` outside the bitmap.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);

    bool operator==(const Bitmap&) const = default;

private:
    std::size_t OffsetOf(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    PixelFormat format_ = PixelFormat::Rgba;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
