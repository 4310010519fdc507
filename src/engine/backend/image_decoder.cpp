#include <bit>
#include <memory>

#include <png.h>
#include <turbojpeg.h>

#include "engine/resource/bitmap.h"

namespace engine {
namespace {

constexpr bool littleEndian = std::endian::native == std::endian::little;

std::uint32_t premultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    // Two channels at a time, each divided by 255 with rounding.
    const auto scaled = [alpha](std::uint32_t pair) {
        pair = (pair & 0x00FF00FF) * alpha + 0x00800080;
        return ((pair + ((pair >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
    };
    return alpha << 24 | (scaled(pixel >> 8) & 0xFF) << 8 | scaled(pixel);
}

/// Straight into the bitmap, with no second copy and no complaints of its own on the standard error.
std::optional<Bitmap> decodePng(std::string_view contents) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, contents.data(), contents.size())) return std::nullopt;
    if (std::max(image.width, image.height) > longestPictureSide) {
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = littleEndian ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    // Without chunks that say otherwise, 16-bit samples are as much in the screen's colours as 8-bit ones.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Bitmap bitmap = Bitmap::blank(int(image.width), int(image.height), true);
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
    for (std::uint32_t& pixel : bitmap.pixels) {
        if (pixel >> 24 == 0xFF) continue;
        pixel = premultiplied(pixel);
        bitmap.opaque = false;
    }
    return bitmap;
}

/// Inks stored as a JPEG stores them, 255 for none, in the order cyan, magenta, yellow, black.
std::uint32_t fromInks(std::uint32_t inks) {
    const auto byte = [inks](int at) { return (inks >> (8 * (littleEndian ? at : 3 - at))) & 0xFF; };
    const std::uint32_t black = byte(3);
    const auto channel = [black](std::uint32_t ink) {
        const std::uint32_t product = ink * black + 128;
        return (product + (product >> 8)) >> 8;
    };
    return 0xFF000000 | channel(byte(0)) << 16 | channel(byte(1)) << 8 | channel(byte(2));
}

using JpegDecoder = std::unique_ptr<void, int (*)(tjhandle)>;

std::optional<Bitmap> decodeJpeg(std::string_view contents) {
    const JpegDecoder decoder(tjInitDecompress(), tjDestroy);
    if (!decoder) return std::nullopt;
    const auto* bytes = reinterpret_cast<const unsigned char*>(contents.data());
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colours = 0;
    if (tjDecompressHeader3(decoder.get(), bytes, contents.size(), &width, &height, &subsampling, &colours) !=
        0)
        return std::nullopt;
    if (width <= 0 || height <= 0 || unsigned(std::max(width, height)) > longestPictureSide)
        return std::nullopt;
    const bool inks = colours == TJCS_CMYK || colours == TJCS_YCCK;
    const int format = inks ? TJPF_CMYK : littleEndian ? TJPF_BGRA : TJPF_ARGB;
    Bitmap bitmap = Bitmap::blank(width, height, true);
    // A file that is cut short or damaged is only warned of, and the rest of it made up: it is refused.
    if (tjDecompress2(decoder.get(), bytes, contents.size(),
                      reinterpret_cast<unsigned char*>(bitmap.pixels.data()), width, 0, height, format,
                      TJFLAG_STOPONWARNING) != 0)
        return std::nullopt;
    if (inks) std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), fromInks);
    return bitmap;
}

}  // namespace

std::optional<Bitmap> decodeImage(std::string_view contents) {
    return contents.starts_with("\xFF\xD8") ? decodeJpeg(contents) : decodePng(contents);
}

}  // namespace engine
