#pragma once

#include <map>
#include <tuple>

#include "engine/render/draw_list.h"

namespace engine {

/// Pictures and texts made ready at the size at which they are shown: resampled once and well,
/// they are plain copies in every later frame. A result is valid until the next `trim`.
class RasterCache {
public:
    const Bitmap& picture(const SpriteFrame& frame, int width, int height);
    /// The bitmap's corner stands for that of the text's ink bounds.
    const Bitmap& text(const TextRun& run, Vec2 scale);

    /// Forgets what belongs to things that are gone, and the longest unused beyond `budget` bytes.
    void trim(std::size_t budget);

private:
    /// The source's address, then a part and a size for a picture, or a colour and a scale for a text.
    using Key = std::tuple<const void*, float, float, float, float, float, float>;
    struct Entry {
        /// A new source may get the address of one that is gone.
        std::weak_ptr<const void> source;
        Bitmap bitmap;
        std::uint64_t lastUse = 0;
    };

    template <class Make>
    const Bitmap& obtain(const Key& key, const std::shared_ptr<const void>& source, Make make);

    std::map<Key, Entry> entries_;
    std::uint64_t uses_ = 0;
};

}  // namespace engine
