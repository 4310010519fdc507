/*
 * Keeps bitmaps made for the sizes at which things are shown. Both picture and text build a key
 * from the source's address and whatever else changes the result, and pass obtain a function that
 * makes the bitmap if none is stored. Pictures are resampled, in several steps if they shrink a
 * lot, while text is drawn anew by its block. Entries refer weakly to their sources, so the cache
 * keeps no source alive, and trim clears out what has expired.
 */
#include "engine/render/raster_cache.h"

#include "engine/render/cairo.h"

namespace engine {
namespace {

// A stored text can be of any length; no window shows more of it than this.
constexpr float longestTextSide = 16384;
// At four bytes a pixel, one text takes at most 64 MB: at the full width of 16384, it gets no more
// than 976 rows.
constexpr float mostTextPixels = 16e6;

Bitmap resampled(const Bitmap& source, const Rect& part, int width, int height) {
    Bitmap result = Bitmap::blank(width, height, source.opaque);
    const auto context = cairo::drawOn(result);
    cairo_scale(context.get(), width / double(int(part.width)), height / double(int(part.height)));
    cairo_set_source_surface(context.get(), cairo::wrap(source, part).get(), 0, 0);
    // Samples at the border reach beyond the part. Repeating its edge pixels keeps them from
    // fading into nothing.
    cairo_pattern_set_extend(cairo_get_source(context.get()), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(context.get()), CAIRO_FILTER_BILINEAR);
    cairo_set_operator(context.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(context.get());
    return result;
}

/// The fast filter skips pixels below half size, so a strong reduction goes in steps.
Bitmap reduced(const Bitmap& source, const Rect& part, int width, int height) {
    // A width of 1000 goes to 100 by way of 500, 250 and 125. Each axis stops at its own goal,
    // which must be at least 1, because halving rounds up and would not get below that.
    const int stepWidth = std::max(width, int(part.width + 1) / 2);
    const int stepHeight = std::max(height, int(part.height + 1) / 2);
    Bitmap step = resampled(source, part, stepWidth, stepHeight);
    if (stepWidth == width && stepHeight == height) return step;
    return reduced(step, Rect::of(step.size()), width, height);
}

}  // namespace

template <class Make>
const Bitmap& RasterCache::obtain(const Key& key, const std::shared_ptr<const void>& source, Make make) {
    // A new key gets an empty entry, whose weak pointer counts as expired, so one test covers both
    // a missing and an outdated bitmap. The map does not move its entries, so references handed
    // out earlier stay good when others are added.
    Entry& entry = entries_[key];
    if (entry.source.expired()) entry = {source, make()};
    entry.lastUse = ++uses_;
    return entry.bitmap;
}

const Bitmap& RasterCache::picture(const SpriteFrame& frame, int width, int height) {
    const Bitmap& source = frame.texture->bitmap();
    // The frame is in design pixels. The key takes the part in the bitmap's own, which differ from one
    // density to the next, as the bitmap itself does.
    const auto density = float(frame.texture->density());
    const Rect part{frame.rect.x * density, frame.rect.y * density, frame.rect.width * density,
                    frame.rect.height * density};
    // A whole picture at its own size needs no copy and takes nothing from the budget.
    if (part == Rect::of(source.size()) && width == source.width && height == source.height) return source;
    return obtain({frame.texture.get(), part.x, part.y, part.width, part.height, width, height},
                  frame.texture, [&] { return reduced(source, part, width, height); });
}

const Bitmap& RasterCache::text(const TextRun& run, Vec2 scale) {
    return obtain(
        {run.block.get(), run.color.r, run.color.g, run.color.b, 0, scale.x, scale.y}, run.block, [&] {
            const Rect ink = Transform::scaling(scale).bounds(run.block->inkBounds());
            const float width = std::clamp(std::ceil(ink.width), 1.f, longestTextSide);
            const float height =
                std::clamp(std::ceil(ink.height), 1.f, std::min(longestTextSide, mostTextPixels / width));
            Bitmap bitmap = Bitmap::blank(int(width), int(height));
            // Moves the ink's corner to the bitmap's: with font size 20 and scale 2, the ink
            // starts at -8, so the block is drawn at 8.
            run.block->draw(bitmap, {-ink.x, -ink.y}, scale, run.color);
            return bitmap;
        });
}

void RasterCache::trim(std::size_t budget) {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.source.expired(); });
    std::vector<decltype(entries_)::iterator> byUse;
    std::size_t total = 0;
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        byUse.push_back(entry);
        total += entry->second.bitmap.bytes();
    }
    if (total <= budget) return;
    std::sort(byUse.begin(), byUse.end(),
              [](auto a, auto b) { return a->second.lastUse < b->second.lastUse; });
    // Erasing from a map leaves the other iterators valid, so the list can be walked while entries
    // go, the longest unused first.
    for (const auto entry : byUse) {
        if (total <= budget) break;
        total -= entry->second.bitmap.bytes();
        entries_.erase(entry);
    }
}

}  // namespace engine
