#pragma once

#include <memory>
#include <string>

#include "engine/resource/bitmap.h"

namespace engine {

/// A picture file in memory. That of a missing file has no pixels and no size.
struct Texture {
    std::string name;
    Bitmap bitmap;
};

using TexturePtr = std::shared_ptr<const Texture>;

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
