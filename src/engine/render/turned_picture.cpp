#include "engine/render/turned_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Pixels are worked on two channels at a time: red and blue, then alpha and green.
constexpr std::uint32_t channelPair = 0x00FF00FF;
// Positions in the picture are fixed-point numbers with this many bits after the point.
constexpr int fraction = 16;
constexpr float one = 1 << fraction;

/// Between `a` and `b`, `weight` / 256 of the way.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
    return ((a * (256 - weight) + b * weight) >> 8) & channelPair;
}

/// Both channels times `factor` / 255, rounded.
std::uint32_t scaled(std::uint32_t pair, std::uint32_t factor) {
    pair = pair * factor + 0x00800080;
    return ((pair + ((pair >> 8) & channelPair)) >> 8) & channelPair;
}

class Sampler {
public:
    explicit Sampler(const Bitmap& picture) : picture_(picture), alpha_(picture.opaque ? 0xFF000000 : 0) {}

    /// At a fixed-point position measured from the centre of the first pixel, which `covers`.
    std::uint32_t at(std::int64_t u, std::int64_t v) const {
        const int x = int(u >> fraction);
        const int y = int(v >> fraction);
        std::uint32_t topLeft, topRight, bottomLeft, bottomRight;
        if (x >= 0 && y >= 0 && x + 1 < picture_.width && y + 1 < picture_.height) {
            const std::uint32_t* top = picture_.pixels.data() + std::size_t(y) * picture_.width + x;
            const std::uint32_t* bottom = top + picture_.width;
            topLeft = top[0] | alpha_;
            topRight = top[1] | alpha_;
            bottomLeft = bottom[0] | alpha_;
            bottomRight = bottom[1] | alpha_;
        } else {
            topLeft = pixel(x, y);
            topRight = pixel(x + 1, y);
            bottomLeft = pixel(x, y + 1);
            bottomRight = pixel(x + 1, y + 1);
        }
        // Much of a spinning picture is clear, and clear corners mix to nothing.
        if ((topLeft | topRight | bottomLeft | bottomRight) == 0) return 0;
        const std::uint32_t across = std::uint32_t(u >> (fraction - 8)) & 0xFF;
        const std::uint32_t down = std::uint32_t(v >> (fraction - 8)) & 0xFF;
        const std::uint32_t redBlue =
            mix(mix(topLeft & channelPair, topRight & channelPair, across),
                mix(bottomLeft & channelPair, bottomRight & channelPair, across), down);
        const std::uint32_t alphaGreen =
            mix(mix(topLeft >> 8 & channelPair, topRight >> 8 & channelPair, across),
                mix(bottomLeft >> 8 & channelPair, bottomRight >> 8 & channelPair, across), down);
        return alphaGreen << 8 | redBlue;
    }

    /// Whether a position lies where some of the picture shows.
    bool covers(std::int64_t u, std::int64_t v) const {
        const std::int64_t x = u >> fraction;
        const std::int64_t y = v >> fraction;
        return x >= -1 && x < picture_.width && y >= -1 && y < picture_.height;
    }

private:
    std::uint32_t pixel(int x, int y) const {
        if (x < 0 || y < 0 || x >= picture_.width || y >= picture_.height) return 0;
        return picture_.pixels[std::size_t(y) * picture_.width + x] | alpha_;
    }

    const Bitmap& picture_;
    // An opaque picture's alpha is to be ignored, whatever it holds.
    std::uint32_t alpha_;
};

/// `source` over `target`, both premultiplied.
std::uint32_t over(std::uint32_t source, std::uint32_t target) {
    const std::uint32_t rest = 255 - (source >> 24);
    return source + (scaled(target >> 8 & channelPair, rest) << 8 | scaled(target & channelPair, rest));
}

/// From the leftmost to the rightmost point where the horizontal line at `y` crosses the quadrilateral.
std::pair<float, float> crossing(const std::array<Vec2, 4>& corners, float y) {
    float left = std::numeric_limits<float>::infinity();
    float right = -left;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i];
        const Vec2 b = corners[(i + 1) % corners.size()];
        if ((a.y - y) * (b.y - y) > 0 || a.y == b.y) continue;
        const float x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
        left = std::min(left, x);
        right = std::max(right, x);
    }
    return {left, right};
}

}  // namespace

void paintTurned(Bitmap& target, const Rect& clip, const Bitmap& picture, const Transform& toTarget,
                 float opacity) {
    const Transform back = toTarget.inverse();
    if (picture.pixels.empty() || back.determinant() == 0 || opacity <= 0) return;
    const Rect area = clip.intersection(Rect::of(target.size()));
    // A pixel one beyond the edge still takes some of the picture.
    const Rect reach{-1, -1, float(picture.width) + 2, float(picture.height) + 2};
    const std::array corners{toTarget.apply({reach.x, reach.y}), toTarget.apply({reach.maxX(), reach.y}),
                             toTarget.apply({reach.maxX(), reach.maxY()}),
                             toTarget.apply({reach.x, reach.maxY()})};
    const Rect outline = toTarget.bounds(reach).intersection(area);
    if (outline.width <= 0 || outline.height <= 0) return;

    const Sampler sampler(picture);
    const std::uint32_t strength = std::uint32_t(std::lround(std::min(opacity, 1.f) * 255));
    const std::int64_t acrossU = std::llround(double(back.xAxis.x) * one);
    const std::int64_t acrossV = std::llround(double(back.xAxis.y) * one);
    for (int y = int(std::floor(outline.y)); y < int(std::ceil(outline.maxY())); ++y) {
        const auto [left, right] = crossing(corners, float(y) + 0.5f);
        if (!(left <= right)) continue;
        const int first = int(std::max(std::floor(left), area.x));
        const int last = int(std::min(std::ceil(right), area.maxX()));
        if (first >= last) continue;
        // Pixel centres map to the picture; its own pixel centres lie half a pixel in.
        const Vec2 start = back.apply({float(first) + 0.5f, float(y) + 0.5f}) - Vec2{0.5f, 0.5f};
        std::int64_t u = std::llround(double(start.x) * one);
        std::int64_t v = std::llround(double(start.y) * one);
        std::uint32_t* row = target.pixels.data() + std::size_t(y) * target.width;
        for (int x = first; x < last; ++x, u += acrossU, v += acrossV) {
            if (!sampler.covers(u, v)) continue;
            std::uint32_t pixel = sampler.at(u, v);
            if (strength < 255)
                pixel =
                    scaled(pixel >> 8 & channelPair, strength) << 8 | scaled(pixel & channelPair, strength);
            if (pixel != 0) row[x] = over(pixel, row[x]);
        }
    }
}

}  // namespace engine
