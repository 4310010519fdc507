/*
 * Works out, in window pixels, where fish and items enter a sea larger than the window, when
 * something has left it, and how far the layer shifts to follow a focus.
 */
#include "games/action/fish/sea.h"

#include "engine/scene/layer.h"
#include "ui/random.h"

namespace fish {
namespace {

/// In design pixels beyond an edge. What enters does so from within the margin.
constexpr float margin = 50;
// Has to stay below the margin, or isOutOfSea would count a newcomer as gone at once.
constexpr float entrance = 40;

float randomShare(float length, int lowestPercent, int highestPercent) {
    return length / 100 * float(ui::randomBelow(highestPercent - lowestPercent + 1) + lowestPercent);
}

}  // namespace

ui::Vec2 mapSize() {
    return ui::design({800, 1280});
}

bool isOutOfSea(ui::Vec2 place) {
    const ui::Vec2 low = ui::design({-margin, -margin});
    const ui::Vec2 high = mapSize() - low;
    return place.x < low.x || place.x > high.x || place.y < low.y || place.y > high.y;
}

ui::Vec2 getNewPositio(MoveDir moveDir) {
    const float beyond = entrance * ui::designScale().x;
    return {moveDir == MoveDir::Right ? -beyond : mapSize().x + beyond, randomShare(mapSize().y, 10, 80)};
}

ui::Vec2 newItemPlace() {
    return {randomShare(mapSize().x, 10, 90), -entrance * ui::designScale().y};
}

ui::Vec2 scrollPosFor(ui::Vec2 focus) {
    const ui::Vec2 half = engine::winSize().centre();
    // Half a window short of the far edges. The sea must be at least as large as the window, since
    // std::clamp needs a lower bound that does not exceed the upper.
    const ui::Vec2 farthest = mapSize() - half;
    return half - ui::Vec2{std::clamp(focus.x, half.x, farthest.x), std::clamp(focus.y, half.y, farthest.y)};
}

}  // namespace fish
