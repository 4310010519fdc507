/*
 * Turns each draw item's transform into pixels and then takes one of two routes. An upright item
 * that is not morphing gets a raster made for its exact size and placed on whole pixels, while
 * others get one of a coarse size, mapped by what is left of the transform. Both routes end in
 * drawBitmap, which hands turned bitmaps to paintTurned and leaves upright ones to Cairo. As both
 * write to the same pixels, the clip is kept twice, in the Cairo context and in clip_, and the two
 * must agree.
 */
#include "engine/render/painter.h"

#include "engine/render/turned_picture.h"

namespace engine {
namespace {

// In pixels of the target. A larger picture takes the coarse route, where the raster is bounded by
// the picture's own pixels and not by the size shown.
constexpr float longestFittedSide = 8192;

bool isUpright(const Transform& transform) {
    return transform.xAxis.y == 0 && transform.yAxis.x == 0;
}

/// Rounds each edge by itself, so that neighbouring tiles stay flush.
Rect snapped(const Rect& rect) {
    // The bias makes an edge that falls on half a pixel round the same way from both sides.
    const auto snap = [](float edge) { return std::floor(edge + 0.51f); };
    // The size is the difference of the rounded edges: x 10.2 and width 5.3 give the edges 10 and
    // 16, so a width of 6, and a neighbour that begins at 15.5 begins at 16 too. A thin rectangle
    // can end up with no width.
    return {snap(rect.x), snap(rect.y), snap(rect.maxX()) - snap(rect.x), snap(rect.maxY()) - snap(rect.y)};
}

/// The next power of `step` above the transform's scale: a changing scale then needs only a few
/// prepared sizes.
float coarseScale(const Transform& transform, float step) {
    // The lower bound keeps the logarithm finite for a scale of zero.
    const float scale = std::max({transform.xAxis.length(), transform.yAxis.length(), 1.f / 64});
    // A scale of 1.3 becomes 2 with step 2, and 1.5625 with step 1.25.
    return std::pow(step, std::ceil(std::log2(scale) / std::log2(step)));
}

void addRect(cairo_t* context, const Rect& rect) {
    cairo_rectangle(context, rect.x, rect.y, rect.width, rect.height);
}

}  // namespace

Painter::Painter(Bitmap& bitmap, const Rect& area, const Transform& sceneToPixels, RasterCache& rasters)
    : bitmap_(bitmap),
      context_(cairo::drawOn(bitmap)),
      area_(area),
      clip_(area),
      toPixels_(sceneToPixels),
      rasters_(rasters) {
    // Clipped outside any save and restore, so it holds for clear and for each later item.
    addRect(context_.get(), area);
    cairo_clip(context_.get());
}

// Text and fills do not count, even where they would hide everything. The bounds are snapped as in
// drawPicture, so the answer matches the pixels that a fitted picture fills.
bool Painter::isCoveredBy(const DrawItem& item) const {
    const auto* frame = std::get_if<SpriteFrame>(&item.content);
    if (!frame || !frame->texture->bitmap().opaque || item.opacity < 1 || item.clip) return false;
    const Transform transform = toPixels_ * item.transform;
    return isUpright(transform) && snapped(transform.bounds(item.extent())).intersection(area_) == area_;
}

void Painter::clear() {
    cairo::setColor(context_.get(), black, 1);
    cairo_paint(context_.get());
}

void Painter::draw(const DrawItem& item, bool morphing) {
    const Transform transform = toPixels_ * item.transform;
    // Cairo refuses all further work after a matrix that cannot be inverted.
    if (std::abs(transform.determinant()) < 1e-5f || item.opacity <= 0) return;

    cairo_t* context = context_.get();
    cairo_save(context);
    // cairo_restore undoes the context's clip but not this copy, so it starts afresh for each
    // item.
    clip_ = area_;
    if (item.clip) {
        // The item's clip is in scene coordinates, so it goes through toPixels_ alone and does not
        // follow the item's own transform.
        clip_ = snapped(toPixels_.bounds(*item.clip)).intersection(area_);
        addRect(context, clip_);
        cairo_clip(context);
    }
    const bool fitted = !morphing && isUpright(transform);
    if (const auto* frame = std::get_if<SpriteFrame>(&item.content)) {
        drawPicture(*frame, transform, item.opacity, fitted);
    } else if (const auto* run = std::get_if<TextRun>(&item.content)) {
        drawText(*run, transform, item.opacity, fitted);
    } else {
        cairo::setColor(context, std::get<Fill>(item.content).color, item.opacity);
        addRect(context, transform.bounds(item.extent()));
        cairo_fill(context);
    }
    cairo_restore(context);
}

void Painter::drawPicture(const SpriteFrame& frame, const Transform& transform, float opacity, bool fitted) {
    if (frame.texture->bitmap().pixels.empty()) return;
    const Size size = frame.rect.size();
    const Rect target = snapped(transform.bounds(Rect::of(size)));
    if (fitted && std::max(target.width, target.height) <= longestFittedSide) {
        if (target.width < 1 || target.height < 1) return;
        // Rasters are stored unmirrored, and a flip is made about the target's centre: with a
        // target from 10 to 14, the left edge of the raster lands on 14 and the right one on 10.
        const Vec2 mirror{std::copysign(1.f, transform.xAxis.x), std::copysign(1.f, transform.yAxis.y)};
        drawBitmap(
            rasters_.picture(frame, int(target.width), int(target.height)),
            Transform::scaling(mirror).about(target.centre()) * Transform::translation({target.x, target.y}),
            opacity);
        return;
    }
    // No finer than the picture's own pixels.
    const float scale = std::min(coarseScale(transform, 2), float(frame.texture->density()));
    const Bitmap& bitmap =
        rasters_.picture(frame, int(std::ceil(size.width * scale)), int(std::ceil(size.height * scale)));
    // Taken from the bitmap's real size, because that was rounded up: a width of 33 at scale 0.5
    // gives 17 pixels, and each must cover 33/17 units, not 2.
    const Vec2 back{size.width / float(bitmap.width), size.height / float(bitmap.height)};
    drawBitmap(bitmap, transform * Transform::scaling(back), opacity);
}

void Painter::drawText(const TextRun& run, const Transform& transform, float opacity, bool fitted) {
    const Rect ink = run.block->inkBounds();
    // Mirrored text goes the coarse way, as the exact raster is placed by a translation alone.
    if (fitted && transform.xAxis.x > 0 && transform.yAxis.y > 0) {
        const Rect target = snapped(transform.bounds(ink));
        drawBitmap(rasters_.text(run, {transform.xAxis.x, transform.yAxis.y}),
                   Transform::translation({target.x, target.y}), opacity);
        return;
    }
    const Vec2 scale = Vec2{1, 1} * coarseScale(transform, 1.25f);
    drawBitmap(
        rasters_.text(run, scale),
        transform * Transform::translation({ink.x, ink.y}) * Transform::scaling({1 / scale.x, 1 / scale.y}),
        opacity);
}

void Painter::drawBitmap(const Bitmap& bitmap, const Transform& transform, float opacity) {
    cairo_t* context = context_.get();
    if (!isUpright(transform)) {
        cairo_surface_t* surface = cairo_get_target(context);
        // Cairo must finish its pending drawing before the pixels are written directly, and be
        // told afterwards that they changed.
        cairo_surface_flush(surface);
        paintTurned(bitmap_, clip_, bitmap, transform, opacity);
        cairo_surface_mark_dirty(surface);
        return;
    }
    // The matrix comes before the source, since Cairo fixes a source to the user space in force
    // when it is set.
    cairo::setTransform(context, transform);
    cairo_set_source_surface(context, cairo::wrap(bitmap).get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(context, opacity);
}

}  // namespace engine
