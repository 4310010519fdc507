#include "engine/resource/texture.h"

#include <algorithm>
#include <fstream>
#include <future>
#include <thread>
#include <utility>

#include "engine/resource/file_utils.h"
#include "engine/service/log.h"

namespace engine {
namespace {

// Backgrounds, cards and panels lie above this many design pixels; buttons and badges below.
constexpr float largeArea = 25'000;

/// No size for anything but a PNG.
Size sizeInHeader(std::string_view png) {
    if (png.size() < 24 || png.substr(12, 4) != "IHDR") return {};
    const auto numberAt = [png](std::size_t at) {
        std::uint32_t number = 0;
        for (const char byte : png.substr(at, 4)) number = number << 8 | std::uint8_t(byte);
        return float(number);
    };
    const Size size{numberAt(16), numberAt(20)};
    return std::max(size.width, size.height) <= longestPictureSide ? size : Size{};
}

/// The frame header follows the segments before it, each of which gives its length.
Size sizeInJpegHeader(std::string_view jpeg) {
    if (!jpeg.starts_with("\xFF\xD8")) return {};
    const auto numberAt = [jpeg](std::size_t at) {
        return float(unsigned(std::uint8_t(jpeg[at])) << 8 | std::uint8_t(jpeg[at + 1]));
    };
    for (std::size_t at = 2; at + 9 <= jpeg.size() && jpeg[at] == '\xFF';) {
        const auto marker = std::uint8_t(jpeg[at + 1]);
        // Bytes of 0xFF may pad the space before a marker.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        // The frame headers, but for the tables that share their range of markers.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return {numberAt(at + 7), numberAt(at + 5)};
        at += 2 + std::size_t(numberAt(at + 2));
    }
    return {};
}

/// The pixels that a PNG or JPEG file has, from its first bytes alone.
Size sizeOfFile(const std::filesystem::path& file) {
    // A JPEG may put segments as long as this before its frame header.
    constexpr std::size_t head = 64 << 10;
    std::string bytes(head, '\0');
    std::ifstream in(file, std::ios::binary);
    in.read(bytes.data(), head);
    bytes.resize(std::size_t(in.gcount()));
    const Size png = sizeInHeader(bytes);
    return png.width > 0 ? png : sizeInJpegHeader(bytes);
}

std::string describe(Size pixels) {
    return std::to_string(int(pixels.width)) + " x " + std::to_string(int(pixels.height));
}

std::string givingWay(const std::string& problem) {
    return problem + "; its picture at the design's density is shown instead";
}

}  // namespace

Texture::Texture(std::string name, Bitmap bitmap)
    : name_(std::move(name)), picture_{.size = bitmap.size(), .bitmap = std::move(bitmap)} {}

Texture::Texture(std::string name, std::filesystem::path file, Packing packing, int density,
                 std::filesystem::path designFile)
    : name_(std::move(name)), picture_{.file = std::move(file), .density = density} {
    // Without a design's own to measure it by, the denser picture is the best there is.
    Size meant;
    if (density > 1 && !designFile.empty()) {
        const Size design = sizeOfFile(designFile);
        meant = {design.width * float(density), design.height * float(density)};
    }
    if (meant.width > 0) {
        Picture dense = std::move(picture_);
        dense.designFile = std::move(designFile);
        const auto problem = open(dense, packing, meant);
        if (!problem) {
            picture_ = std::move(dense);
            return;
        }
        log::problem(dense.file, givingWay(*problem));
        picture_ = {.file = std::move(dense.designFile)};
    }
    if (const auto problem = open(picture_, packing, {})) log::problem(picture_.file, *problem);
}

std::optional<std::string> Texture::open(Picture& picture, Packing packing, Size meant) {
    std::string contents = readFile(picture.file).value_or("");
    const float density = float(picture.density);
    const auto unlessMeant = [meant](Size pixels) -> std::optional<std::string> {
        if (meant.width <= 0 || pixels == meant) return std::nullopt;
        return "is " + describe(pixels) + " pixels instead of " + describe(meant);
    };
    const Size pixels = sizeInHeader(contents);
    picture.size = {pixels.width / density, pixels.height / density};
    if (packing == Packing::IfLarge && picture.size.width * picture.size.height > largeArea) {
        if (auto problem = unlessMeant(pixels)) return problem;
        picture.packed = std::move(contents);
        return std::nullopt;
    }
    auto bitmap = decodeImage(contents);
    picture.bitmap = Bitmap{};
    picture.size = {};
    if (!bitmap) return "cannot be read as a picture";
    if (auto problem = unlessMeant(bitmap->size())) return problem;
    picture.size = {float(bitmap->width) / density, float(bitmap->height) / density};
    picture.bitmap = std::move(bitmap);
    return std::nullopt;
}

std::optional<Bitmap> Texture::unpack(const Picture& picture) {
    auto decoded = decodeImage(picture.packed);
    // Frames were cut by the header's size, and must never reach beyond the pixels.
    const Size pixels{picture.size.width * float(picture.density),
                      picture.size.height * float(picture.density)};
    return decoded && decoded->size() == pixels ? std::move(decoded) : std::nullopt;
}

const Bitmap& Texture::bitmap() const {
    if (picture_.bitmap) return *picture_.bitmap;
    picture_.bitmap = unpack(picture_);
    if (!picture_.bitmap && !picture_.designFile.empty()) {
        log::problem(picture_.file, givingWay("cannot be read as a picture"));
        // Of the size that the denser one gave, which frames have been cut by already.
        picture_ = {.file = picture_.designFile,
                    .size = picture_.size,
                    .packed = readFile(picture_.designFile).value_or("")};
        picture_.bitmap = unpack(picture_);
    }
    if (!picture_.bitmap) {
        log::problem(picture_.file, "cannot be read as a picture");
        picture_.bitmap = Bitmap{};
    }
    return *picture_.bitmap;
}

void Texture::pack() {
    if (!picture_.packed.empty()) picture_.bitmap.reset();
}

void Texture::adopt(Texture&& other) {
    picture_ = std::move(other.picture_);
}

void unpackTogether(const std::vector<const Texture*>& textures) {
    std::vector<const Texture*> packed;
    std::ranges::copy_if(textures, std::back_inserter(packed), &Texture::isPacked);
    if (packed.empty()) return;
    // The calling thread takes the first picture itself.
    const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
    std::vector<std::future<void>> helpers;
    for (std::size_t first = 1; first < std::min(threads, packed.size()); ++first) {
        helpers.push_back(std::async(std::launch::async, [&packed, first, threads] {
            for (std::size_t i = first; i < packed.size(); i += threads) packed[i]->bitmap();
        }));
    }
    for (std::size_t i = 0; i < packed.size(); i += threads) packed[i]->bitmap();
    for (auto& helper : helpers) helper.get();
}

}  // namespace engine
