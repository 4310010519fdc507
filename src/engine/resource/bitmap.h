#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

/// Rows from the top, each pixel 0xAARRGGBB with the alpha multiplied in.
struct Bitmap {
    int width = 0;
    int height = 0;
    /// The alpha is to be ignored: such a bitmap is copied instead of blended, and hides what is beneath.
    bool opaque = false;
    std::vector<std::uint32_t> pixels;

    static Bitmap blank(int width, int height, bool opaque = false) {
        return {width, height, opaque, std::vector<std::uint32_t>(std::size_t(width) * height)};
    }

    Size size() const { return {float(width), float(height)}; }
    std::size_t bytes() const { return pixels.size() * sizeof(std::uint32_t); }
    Color at(int x, int y) const {
        const std::uint32_t pixel = pixels.at(std::size_t(y) * width + x);
        return {std::uint8_t(pixel >> 16), std::uint8_t(pixel >> 8), std::uint8_t(pixel)};
    }
};

/// A larger picture is taken for a damaged one.
inline constexpr unsigned longestPictureSide = 8192;

/// Decodes the contents of a PNG or a JPEG file, on any thread. The back end provides it.
std::optional<Bitmap> decodeImage(std::string_view contents);

}  // namespace engine
