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

}  // namespace

Texture::Texture(std::string name, Bitmap bitmap)
    : name_(std::move(name)), size_(bitmap.size()), bitmap_(std::move(bitmap)) {}

Texture::Texture(std::string name, std::filesystem::path file, Packing packing, int density,
                 std::filesystem::path designFile)
    : name_(std::move(name)), file_(std::move(file)), designFile_(std::move(designFile)), density_(density) {
    if (density_ > 1 && !designFile_.empty()) {
        // Without a design's own to measure it by, the denser picture is the best there is.
        const Size design = sizeOfFile(designFile_);
        const Size meant = {design.width * float(density_), design.height * float(density_)};
        const auto problem = open(packing, meant);
        if (!problem) return;
        fallBack(*problem);
    }
    if (const auto problem = open(packing, {})) log::problem(file_, *problem);
}

std::optional<std::string> Texture::open(Packing packing, Size meant) {
    std::string contents = readFile(file_).value_or("");
    bitmap_.reset();
    packed_.clear();
    const auto unlessMeant = [meant](Size pixels) -> std::optional<std::string> {
        if (meant.width <= 0 || pixels == meant) return std::nullopt;
        return "is " + describe(pixels) + " pixels instead of " + describe(meant);
    };
    const Size pixels = sizeInHeader(contents);
    size_ = {pixels.width / float(density_), pixels.height / float(density_)};
    if (packing == Packing::IfLarge && size_.width * size_.height > largeArea) {
        if (auto problem = unlessMeant(pixels)) return problem;
        packed_ = std::move(contents);
        return std::nullopt;
    }
    auto bitmap = decodeImage(contents);
    bitmap_ = Bitmap{};
    size_ = {};
    if (!bitmap) return "cannot be read as a picture";
    if (auto problem = unlessMeant(bitmap->size())) return problem;
    size_ = {float(bitmap->width) / float(density_), float(bitmap->height) / float(density_)};
    bitmap_ = std::move(bitmap);
    return std::nullopt;
}

void Texture::fallBack(const std::string& problem) const {
    log::problem(file_, problem + "; its picture at the design's density is shown instead");
    file_ = std::exchange(designFile_, {});
    density_ = 1;
}

const Bitmap& Texture::bitmap() const {
    if (bitmap_) return *bitmap_;
    const auto unpacked = [this]() -> std::optional<Bitmap> {
        auto decoded = decodeImage(packed_);
        // Frames were cut by the header's size, and must never reach beyond the pixels.
        const Size pixels{size_.width * float(density_), size_.height * float(density_)};
        return decoded && decoded->size() == pixels ? std::move(decoded) : std::nullopt;
    };
    bitmap_ = unpacked();
    if (!bitmap_ && !designFile_.empty()) {
        fallBack("cannot be read as a picture");
        packed_ = readFile(file_).value_or("");
        bitmap_ = unpacked();
    }
    if (!bitmap_) {
        log::problem(file_, "cannot be read as a picture");
        bitmap_ = Bitmap{};
    }
    return *bitmap_;
}

void Texture::pack() {
    if (!packed_.empty()) bitmap_.reset();
}

void Texture::adopt(Texture&& other) {
    file_ = std::move(other.file_);
    packed_ = std::move(other.packed_);
    size_ = other.size_;
    density_ = other.density_;
    bitmap_ = std::move(other.bitmap_);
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
