#pragma once

#include "engine/render/cairo.h"
#include "engine/render/raster_cache.h"

namespace engine {

/// Paints draw items into one area of a bitmap.
class Painter {
public:
    Painter(Bitmap& bitmap, const Rect& area, const Transform& sceneToPixels, RasterCache& rasters);

    /// Whether nothing painted before the item would be seen.
    bool isCoveredBy(const DrawItem& item) const;
    void clear();
    /// An upright item is fitted to whole pixels and so is sharp; a `morphing` one glides between them.
    void draw(const DrawItem& item, bool morphing);

private:
    void drawPicture(const SpriteFrame& frame, const Transform& transform, float opacity, bool fitted);
    void drawText(const TextRun& run, const Transform& transform, float opacity, bool fitted);
    void drawBitmap(const Bitmap& bitmap, const Transform& transform, float opacity);

    Bitmap& bitmap_;
    cairo::Context context_;
    Rect area_;
    /// The area, less what the item being drawn is clipped to.
    Rect clip_;
    Transform toPixels_;
    RasterCache& rasters_;
};

}  // namespace engine
