#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/resource/bitmap.h"

namespace engine {

/// A picture file in memory. That of a missing file has no pixels and no size.
///
/// Pixels take twenty times the room of their file, so a picture can be held packed: it has its size,
/// and is decoded when it is first painted.
///
/// A picture may be drawn at a higher density than the design's: with two pixels to a design pixel, for
/// instance. Its size and every part of it that a caller names are in design pixels all the same, so
/// that layout and touches do not depend on the density; only the bitmap has more pixels.
class Texture {
public:
    enum class Packing { Never, IfLarge };

    Texture(std::string name, Bitmap bitmap);
    /// A file that cannot be used is reported. Above the design's density, `designFile` is the picture
    /// at the design's own: it is shown instead of a file that cannot be read or whose pixels are not
    /// `density` times its own, also when that shows only once the file is unpacked.
    Texture(std::string name, std::filesystem::path file, Packing packing, int density = 1,
            std::filesystem::path designFile = {});

    const std::string& name() const { return name_; }
    /// In design pixels.
    Size size() const { return picture_.size; }
    /// Pixels of the bitmap to a design pixel.
    int density() const { return picture_.density; }
    /// Empty when the file is missing or damaged. It is `density()` times `size()` large.
    const Bitmap& bitmap() const;
    /// Whether `bitmap()` would have to decode the picture first.
    bool isPacked() const { return !picture_.bitmap; }

    /// What the pixels take up at the moment.
    std::size_t bytes() const { return picture_.bitmap ? picture_.bitmap->bytes() : 0; }
    /// Frees the pixels of a picture that came packed.
    void pack();
    /// Takes over, whole, what the same picture at another density is read from and its pixels. Those
    /// who show this texture then show the other pixels, without having to be told.
    void adopt(Texture&& other);

private:
    /// What the picture is read from, and what has come of that so far. A changeover or a fallback
    /// replaces it whole, so that nothing of one file is left beside another.
    struct Picture {
        std::filesystem::path file;
        /// The picture at the design's density, while `file` is a denser one that may turn out to be
        /// damaged only when it is unpacked.
        std::filesystem::path designFile;
        /// In design pixels.
        Size size;
        int density = 1;
        /// The file's contents, kept while the picture may have to be decoded again.
        std::string packed;
        std::optional<Bitmap> bitmap;
    };

    /// Takes in `picture.file`; what is wrong with it, or nothing. `meant` is the size its pixels must
    /// have, if any.
    static std::optional<std::string> open(Picture& picture, Packing packing, Size meant);
    /// The pixels of a packed picture, if they are as large as its header said.
    static std::optional<Bitmap> unpack(const Picture& picture);

    std::string name_;
    // Unpacking, and the fallback that it may lead to, change what a texture holds but not its size.
    mutable Picture picture_;
};

using TexturePtr = std::shared_ptr<const Texture>;

/// Decodes the packed ones among these side by side, so that a new screen waits for the slowest
/// picture rather than for all of them. Each texture must appear once.
void unpackTogether(const std::vector<const Texture*>& textures);

/// What a sprite shows: a picture, or a rectangle of one.
struct SpriteFrame {
    TexturePtr texture;
    /// Counted from the picture's top left corner.
    Rect rect;

    /// These load the picture through the texture cache.
    static SpriteFrame whole(const std::string& picture);
    static SpriteFrame cut(const std::string& picture, const Rect& rect);

    friend bool operator==(const SpriteFrame&, const SpriteFrame&) = default;
};

}  // namespace engine
