/*
 * Brings a bitmap up to date with a scene's draw list. An update returns early when nothing
 * differs from the last list. Otherwise it matches new items to old ones by owner, gathers the
 * bounds of those that differ into separate areas, unpacks the packed pictures there and paints
 * each area from back to front. The new list must replace the old one before unpacking and
 * painting, which read the items and bounds stored with it.
 */
#include "engine/render/canvas.h"

#include <algorithm>
#include <unordered_map>

#include "engine/render/painter.h"

namespace engine {
namespace {

// Beyond this many separate areas, one pass over all of them is quicker.
constexpr std::size_t mostAreas = 24;

bool overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

PixelRect around(const PixelRect& a, const PixelRect& b) {
    const int x = std::min(a.x, b.x);
    const int y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

/// Keeps the areas apart, so that no pixel is painted twice.
void addArea(Damage& damage, PixelRect area) {
    if (area.width <= 0 || area.height <= 0) return;
    // Taken before the loop, so that a crowded list collapses into one area: with 24 held, the
    // next one merges with them all.
    const bool crowded = damage.size() >= mostAreas;
    for (std::size_t i = 0; i < damage.size();) {
        if (crowded || overlap(damage[i], area)) {
            area = around(area, damage[i]);
            damage.erase(damage.begin() + std::ptrdiff_t(i));
            // The grown area may now overlap ones already passed, so the search starts over.
            i = 0;
        } else {
            ++i;
        }
    }
    damage.push_back(area);
}

}  // namespace

Canvas::Canvas(Size sceneSize, int width, int height)
    : bitmap_(Bitmap::blank(width, height, true)),
      toPixels_(Transform::translation({0, float(height)}) *
                Transform::scaling({float(width) / sceneSize.width, -float(height) / sceneSize.height})) {}

Damage Canvas::update(DrawList list, RasterCache& rasters) {
    const auto unchanged = [](const DrawItem& item, const Shown& old) {
        // An item that was morphing needs one more paint once it rests, so being equal is not
        // enough.
        return !old.morphing && item == old.item;
    };
    if (std::equal(list.begin(), list.end(), shown_.begin(), shown_.end(), unchanged)) return {};
    Damage damage = adopt(std::move(list));
    unpackPicturesIn(damage);
    for (const PixelRect& area : damage) paint(area, rasters);
    return damage;
}

void Canvas::unpackPicturesIn(const Damage& damage) const {
    std::vector<const Texture*> pictures;
    for (const Shown& shown : shown_) {
        const auto* frame = std::get_if<SpriteFrame>(&shown.item.content);
        if (!frame || !frame->texture->isPacked() ||
            std::ranges::find(pictures, frame->texture.get()) != pictures.end())
            continue;
        if (std::ranges::any_of(damage, [&](const PixelRect& area) { return overlap(area, shown.bounds); }))
            pictures.push_back(frame->texture.get());
    }
    unpackTogether(pictures);
}

Damage Canvas::adopt(DrawList list) {
    // An owner's items stand together, so its first one finds them all.
    std::unordered_map<const void*, std::size_t> firstOf;
    for (std::size_t i = 0; i < shown_.size(); ++i) firstOf.try_emplace(shown_[i].item.owner, i);

    Damage damage;
    std::vector<Shown> next;
    next.reserve(list.size());
    // Old items before this one are dealt with. Never going back catches a change of order too.
    std::size_t old = 0;
    for (DrawItem& item : list) {
        // Old items passed over on the way to this owner are gone or out of order. When A, B
        // becomes B, A, the old bounds of A are damaged at B, and A then counts as new.
        if (const auto first = firstOf.find(item.owner); first != firstOf.end()) {
            for (; old < first->second; ++old) addArea(damage, shown_[old].bounds);
        }
        const Shown* before =
            old < shown_.size() && shown_[old].item.owner == item.owner ? &shown_[old++] : nullptr;
        // Moving leaves the axes alone, so an item that only slides is not morphing.
        const bool morphing = before && (before->item.transform.xAxis != item.transform.xAxis ||
                                         before->item.transform.yAxis != item.transform.yAxis);
        const PixelRect bounds = boundsOf(item);
        if (!before || before->morphing || before->item != item) {
            // The old place needs painting too, to show what the item leaves bare.
            if (before) addArea(damage, before->bounds);
            addArea(damage, bounds);
        }
        next.push_back({std::move(item), morphing, bounds});
    }
    for (; old < shown_.size(); ++old) addArea(damage, shown_[old].bounds);
    shown_ = std::move(next);
    return damage;
}

PixelRect Canvas::boundsOf(const DrawItem& item) const {
    Rect area = (toPixels_ * item.transform).bounds(item.extent());
    // Infinite or undefined places cannot be turned into integers. The empty bounds returned here
    // overlap no area, so the item is not painted.
    if (!std::isfinite(area.maxX() + area.maxY())) return {};
    if (item.clip) area = area.intersection(toPixels_.bounds(*item.clip));
    // Rounding and filtering reach a little further than the item itself.
    area =
        Rect{area.x - 2, area.y - 2, area.width + 5, area.height + 5}.intersection(Rect::of(bitmap_.size()));
    if (area.width < 1 || area.height < 1) return {};
    // Cutting to whole pixels can lose almost one at the far edge, hence 5 rather than 4 above:
    // 10.4 to 30.4 widens to 8.4 to 33.4 and becomes 8 to 33.
    return {int(area.x), int(area.y), int(area.maxX()) - int(area.x), int(area.maxY()) - int(area.y)};
}

void Canvas::paint(const PixelRect& area, RasterCache& rasters) {
    const Rect rect{float(area.x), float(area.y), float(area.width), float(area.height)};
    Painter painter(bitmap_, rect, toPixels_, rasters);
    const auto cover = std::find_if(shown_.rbegin(), shown_.rend(), [&](const Shown& shown) {
        return !shown.morphing && overlap(shown.bounds, area) && painter.isCoveredBy(shown.item);
    });
    if (cover == shown_.rend()) painter.clear();
    // Starts at the topmost item that covers the area, as those below it would be hidden. `base()`
    // points one past that item, hence the step back.
    for (auto shown = cover == shown_.rend() ? shown_.begin() : cover.base() - 1; shown != shown_.end();
         ++shown) {
        if (overlap(shown->bounds, area)) painter.draw(shown->item, shown->morphing);
    }
}

}  // namespace engine
