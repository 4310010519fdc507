#pragma once

#include "engine/render/raster_cache.h"

namespace engine {

/// In pixels, from the top left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

using Damage = std::vector<PixelRect>;

/// The picture of one scene, kept up to date by painting only where its draw list has changed.
class Canvas {
public:
    Canvas(Size sceneSize, int width, int height);

    /// Returns where it painted: nowhere, for a still scene.
    Damage update(DrawList list, RasterCache& rasters);

    const Bitmap& bitmap() const { return bitmap_; }
    const Transform& sceneToPixels() const { return toPixels_; }

private:
    struct Shown {
        DrawItem item;
        /// It changes size or angle from frame to frame, so it is not worth fitting to the pixels.
        bool morphing = false;
        PixelRect bounds;
    };

    /// Takes the list in place of the last one and returns the bounds of all that differs.
    Damage adopt(DrawList list);
    PixelRect boundsOf(const DrawItem& item) const;
    /// Decodes at once the packed pictures that painting the damage will need.
    void unpackPicturesIn(const Damage& damage) const;
    void paint(const PixelRect& area, RasterCache& rasters);

    Bitmap bitmap_;
    Transform toPixels_;
    std::vector<Shown> shown_;
};

}  // namespace engine
