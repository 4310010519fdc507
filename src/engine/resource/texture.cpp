/*
 * Holds a picture either decoded or, if it is a large PNG, as the contents of its file until its
 * pixels are asked for. A denser picture is measured by the header of the design's own, which
 * replaces it if it fails, be it on opening or on unpacking. What is known of the picture lies in
 * one value that is exchanged whole. Several textures can be decoded in parallel because each is
 * given to one thread.
 */
#include "engine/resource/texture.h"

#include <algorithm>
#include <future>
#include <thread>
#include <utility>

#include "engine/resource/file_utils.h"
#include "engine/resource/image_header.h"
#include "engine/service/log.h"

namespace engine {
namespace {

// Backgrounds, cards and panels lie above this many design pixels; buttons and badges below.
constexpr float largeArea = 25'000;

std::string describe(Size pixels) {
    return std::to_string(int(pixels.width)) + " x " + std::to_string(int(pixels.height));
}

std::string givingWay(const std::string& problem) {
    return problem + "; its picture at the design's density is shown instead";
}

/// The size in pixels that the design's own picture gives a denser one, or none if it cannot tell.
Size measureBy(const std::filesystem::path& designFile, int density) {
    // A design file that cannot be opened has neither pixels nor a problem, so the result is 0 x 0
    // without a report. Otherwise 200 x 100 at density 2 gives 400 x 200.
    const ImageHeader design = imageHeader(designFile);
    if (!design.problem.empty())
        log::problem(designFile, design.problem + "; its picture in " + std::to_string(density) +
                                     "x/ is shown without being measured by it");
    return {design.pixels.width * float(density), design.pixels.height * float(density)};
}

}  // namespace

Texture::Texture(std::string name, Bitmap bitmap)
    : name_(std::move(name)), picture_{.size = bitmap.size(), .bitmap = std::move(bitmap)} {}

Texture::Texture(std::string name, std::filesystem::path file, Packing packing, int density,
                 std::filesystem::path designFile)
    : name_(std::move(name)), picture_{.file = std::move(file), .density = density} {
    // Without a design's own to measure it by, the denser picture is the best there is.
    const Size meant = density > 1 && !designFile.empty() ? measureBy(designFile, density) : Size{};
    if (meant.width > 0) {
        // The denser picture is tried out in a local value and moves into picture_ only if it
        // opens. If not, picture_ starts afresh from the design's file, at density 1 and with no
        // further fallback, and is opened below without a size to meet.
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
    // Anything but a sound PNG header gives no pixels here, so a JPEG has the area 0 and is
    // decoded at once, whatever the packing.
    const Size pixels = pngHeader(contents).pixels;
    picture.size = {pixels.width / density, pixels.height / density};
    // The area counts in design pixels: 600 x 400 at density 2 is 300 x 200, or 60,000, and stays
    // packed; 200 x 200 is 100 x 100, or 10,000, and is decoded.
    if (packing == Packing::IfLarge && picture.size.width * picture.size.height > largeArea) {
        if (auto problem = unlessMeant(pixels)) return problem;
        picture.packed = std::move(contents);
        return std::nullopt;
    }
    auto bitmap = decodeImage(contents);
    // Set before the checks, so that a picture which fails them has an empty bitmap and no size.
    // It then does not count as packed, and bitmap() does not try it again.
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

// Whatever comes of decoding, a bitmap is set in the end, so a failure is reported once and later
// calls return at once. The call changes the texture without a lock: while it is packed, only one
// thread at a time may ask.
const Bitmap& Texture::bitmap() const {
    if (picture_.bitmap) return *picture_.bitmap;
    picture_.bitmap = unpack(picture_);
    if (!picture_.bitmap && !picture_.designFile.empty()) {
        log::problem(picture_.file, givingWay("cannot be read as a picture"));
        // Of the size that the denser one gave, which frames have been cut by already.
        picture_ = {.file = picture_.designFile,
                    .size = picture_.size,
                    .packed = readFile(picture_.designFile).value_or("")};
        // At density 1 the pixels must equal the size that was kept: after a denser picture of 600
        // x 400, the design's file has to decode to 300 x 200, or the bitmap ends up empty.
        picture_.bitmap = unpack(picture_);
    }
    if (!picture_.bitmap) {
        log::problem(picture_.file, "cannot be read as a picture");
        picture_.bitmap = Bitmap{};
    }
    return *picture_.bitmap;
}

void Texture::pack() {
    // Without the file's contents the pixels could not be decoded again, so a picture that was
    // decoded on opening keeps them.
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
    // Declared after `packed`, which the helpers refer to: futures of std::async wait when they
    // are destroyed, so the list outlives the threads even if decoding throws here.
    std::vector<std::future<void>> helpers;
    for (std::size_t first = 1; first < std::min(threads, packed.size()); ++first) {
        helpers.push_back(std::async(std::launch::async, [&packed, first, threads] {
            // Each thread steps by the number of threads, so no two meet at one texture: with
            // three threads and seven pictures, this one takes 1 and 4 or 2 and 5, and the caller
            // 0, 3 and 6.
            for (std::size_t i = first; i < packed.size(); i += threads) packed[i]->bitmap();
        }));
    }
    for (std::size_t i = 0; i < packed.size(); i += threads) packed[i]->bitmap();
    for (auto& helper : helpers) helper.get();
}

}  // namespace engine
