/*
 * Turns what nodes draw into items of a shared list. A pen derived for clipping or a transform
 * still refers to the same list, and the items it appends carry a transform from content with y
 * down, through the node's y-up coordinates, to the scene. Nine-slice drawing goes through the
 * plain picture call, so both trim frames to their sheet alike.
 */
#include "engine/render/draw_list.h"

#include <array>

namespace engine {
namespace {

Transform hangingFrom(Vec2 topLeft, Vec2 scale = {1, 1}) {
    return Transform::translation(topLeft) * Transform::scaling({scale.x, -scale.y});
}

/// The four cuts of a length into two ends of `end` each and a middle.
std::array<float, 4> cuts(float length, float end) {
    // Ends that would overlap meet in the middle: length 10 with ends of 8 gives 0, 5, 5, 10.
    end = std::min(end, length / 2);
    return {0, end, length - end, length};
}

}  // namespace

Rect DrawItem::extent() const {
    if (const auto* frame = std::get_if<SpriteFrame>(&content)) return Rect::of(frame->rect.size());
    if (const auto* run = std::get_if<TextRun>(&content)) return run->block->inkBounds();
    return Rect::of(std::get<Fill>(content).size);
}

Pen Pen::clippedTo(const Rect& area) const {
    const Rect inScene = toScene.bounds(area);
    // Clips are upright in the scene, so a turned area is clipped to the rectangle around it.
    return {list, owner, toScene, opacity, clip ? clip->intersection(inScene) : inScene};
}

Pen Pen::transformed(const Transform& by) const {
    return {list, owner, toScene * by, opacity, clip};
}

void Pen::picture(const SpriteFrame& frame, const Rect& area) const {
    // A sheet may be smaller than its user thinks, or missing altogether.
    const Rect present = frame.rect.intersection(Rect::of(frame.texture->size()));
    if (present.width < 1 || present.height < 1) return;
    // Measured on the whole frame, so that a trimmed one is not stretched: 80 present pixels of
    // 100, in an area 200 wide, are shown 160 wide.
    const Vec2 scale{area.width / frame.rect.width, area.height / frame.rect.height};
    list.push_back({owner, SpriteFrame{frame.texture, present},
                    toScene * hangingFrom({area.x, area.maxY()}, scale), opacity, clip});
}

void Pen::nineSlice(const SpriteFrame& frame, const Rect& area) const {
    if (area.size() == frame.rect.size()) return picture(frame, area);
    const Size corner{std::floor(frame.rect.width / 3), std::floor(frame.rect.height / 3)};
    const auto fromX = cuts(frame.rect.width, corner.width);
    const auto fromY = cuts(frame.rect.height, corner.height);
    const auto toX = cuts(area.width, corner.width);
    const auto toY = cuts(area.height, corner.height);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect from{frame.rect.x + fromX[column], frame.rect.y + fromY[row],
                            fromX[column + 1] - fromX[column], fromY[row + 1] - fromY[row]};
            // Cuts run down from the top while the node's y points up, so the low edge of a piece
            // is its lower cut taken from `maxY()`.
            picture({frame.texture, from}, {area.x + toX[column], area.maxY() - toY[row + 1],
                                            toX[column + 1] - toX[column], toY[row + 1] - toY[row]});
        }
    }
}

void Pen::text(const std::shared_ptr<const TextBlock>& block, Vec2 topLeft, Color color) const {
    if (block->text().empty()) return;
    list.push_back({owner, TextRun{block, color}, toScene * hangingFrom(topLeft), opacity, clip});
}

void Pen::fill(const Rect& area, Color color) const {
    list.push_back(
        {owner, Fill{area.size(), color}, toScene * hangingFrom({area.x, area.maxY()}), opacity, clip});
}

}  // namespace engine
