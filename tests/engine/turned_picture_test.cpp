/*
 * Paints the same rotated, scaled picture twice onto identical backgrounds, once with paintTurned
 * and once with Cairo, and compares the results channel by channel. The background is computed
 * from the pixel index alone, so a fresh call can stand in for the untouched target. A separate
 * case covers pictures created as opaque, whose alpha bits must not count.
 */
#include "engine/render/turned_picture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/cairo.h"

namespace engine {
namespace {

/// Stripes of colour with clear and half-clear bands, as premultiplied pixels.
Bitmap stripes(int width, int height) {
    Bitmap bitmap = Bitmap::blank(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Columns 7 to 13 and 28 to 34 are clear; elsewhere rows alternate in fives between
            // alpha 128 and 255.
            const std::uint32_t alpha = (x / 7) % 3 == 1 ? 0 : (y / 5) % 2 ? 255 : 128;
            // Scaling by alpha keeps each colour at or below it, as premultiplied pixels require:
            // x = 20 in row 0 gives 180 * 128 / 255 = 90.
            const std::uint32_t red = (x * 9 % 256) * alpha / 255;
            const std::uint32_t blue = (y * 13 % 256) * alpha / 255;
            bitmap.pixels[std::size_t(y) * width + x] = alpha << 24 | red << 16 | (alpha / 2) << 8 | blue;
        }
    }
    return bitmap;
}

Bitmap background() {
    Bitmap bitmap = Bitmap::blank(120, 100, true);
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i)
        bitmap.pixels[i] = 0xFF000000 | std::uint32_t(i * 2654435761u >> 8);
    return bitmap;
}

/// What Cairo makes of the same.
Bitmap byCairo(const Bitmap& picture, const Transform& transform, const Rect& clip, float opacity) {
    Bitmap target = background();
    const auto context = cairo::drawOn(target);
    // The clip is set before the transform, so it stays an upright rectangle in target pixels.
    cairo_rectangle(context.get(), clip.x, clip.y, clip.width, clip.height);
    cairo_clip(context.get());
    cairo::setTransform(context.get(), transform);
    // Cairo ties a source to the transform in force when it is set, so setTransform has to come
    // first. The filter belongs to this source and has to follow it.
    cairo_set_source_surface(context.get(), cairo::wrap(picture).get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(context.get()), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(context.get(), opacity);
    cairo_surface_flush(cairo_get_target(context.get()));
    return target;
}

int largestDifference(const Bitmap& a, const Bitmap& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        // Shifts 0, 8 and 16 cover the three colours and leave alpha out.
        for (int shift = 0; shift < 24; shift += 8) {
            const int one = int(a.pixels[i] >> shift & 0xFF);
            const int other = int(b.pixels[i] >> shift & 0xFF);
            largest = std::max(largest, std::abs(one - other));
        }
    }
    return largest;
}

TEST(TurnedPictures, BlendLikeCairoAndStayInsideTheClip) {
    const Bitmap picture = stripes(45, 40);
    struct Case {
        float degrees;
        float scale;
        float opacity;
        Rect clip;
    };
    const Case cases[]{
        {30, 1, 1, {0, 0, 120, 100}},
        {-100, 0.6f, 0.5f, {10, 20, 70, 50}},
        {200, 1.7f, 1, {55, 0, 65, 100}},
        {90, 1, 0.8f, {0, 0, 120, 100}},
    };
    for (const auto& [degrees, scale, opacity, clip] : cases) {
        // Read from right to left: the middle of the 45 by 40 picture goes to the origin, is
        // scaled and turned there, then moves to the middle of the target.
        const Transform transform = Transform::translation({60, 50}) * Transform::rotation(degrees) *
                                    Transform::scaling({scale, scale}) *
                                    Transform::translation({-22.5f, -20});
        Bitmap ours = background();
        paintTurned(ours, clip, picture, transform, opacity);
        // Cairo weighs the four neighbours with fewer bits, so a step or two of difference is rounding.
        EXPECT_LE(largestDifference(ours, byCairo(picture, transform, clip, opacity)), 3) << degrees;
    }
}

TEST(TurnedPictures, AnOpaquePictureCoversWhateverItsAlphaHolds) {
    Bitmap picture = Bitmap::blank(30, 30, true);
    std::fill(picture.pixels.begin(), picture.pixels.end(), 0x00336699);
    Bitmap target = background();
    const Transform centred =
        Transform::translation({60, 50}) * Transform::rotation(45) * Transform::translation({-15, -15});
    paintTurned(target, {0, 0, 120, 100}, picture, centred, 1);
    EXPECT_EQ(target.pixels[50 * 120 + 60] & 0xFFFFFF, 0x336699u);
    // The turned square reaches about 21 pixels from (60, 50), so (5, 5) lies well outside it.
    EXPECT_EQ(target.pixels[5 * 120 + 5], background().pixels[5 * 120 + 5]);
}

}  // namespace
}  // namespace engine
