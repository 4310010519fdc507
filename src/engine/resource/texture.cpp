#include "engine/resource/texture.h"

#include <algorithm>
#include <future>
#include <thread>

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

}  // namespace

Texture::Texture(std::string name, Bitmap bitmap)
    : name_(std::move(name)), size_(bitmap.size()), bitmap_(std::move(bitmap)) {}

Texture::Texture(std::string name, std::filesystem::path file, Packing packing, int density)
    : name_(std::move(name)), file_(std::move(file)), density_(density) {
    std::string contents = readFile(file_).value_or("");
    const Size pixels = sizeInHeader(contents);
    size_ = {pixels.width / float(density_), pixels.height / float(density_)};
    if (packing == Packing::IfLarge && size_.width * size_.height > largeArea) {
        packed_ = std::move(contents);
    } else {
        bitmap_ = decode(contents);
        size_ = {float(bitmap_->width) / float(density_), float(bitmap_->height) / float(density_)};
    }
}

Bitmap Texture::decode(std::string_view contents) const {
    auto bitmap = decodeImage(contents);
    if (!bitmap) log::problem(file_, "cannot be read as a picture");
    return std::move(bitmap).value_or(Bitmap{});
}

const Bitmap& Texture::bitmap() const {
    if (!bitmap_) {
        bitmap_ = decode(packed_);
        // Frames were cut by the header's size, and must never reach beyond the pixels.
        if (bitmap_->size() != Size{size_.width * float(density_), size_.height * float(density_)})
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
