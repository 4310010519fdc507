/*
 * Gives engine tests a scene to act on. The fixture opens a scene around one layer that records
 * events; tests put nodes on that layer, then check what it noted or which colours were drawn.
 */
#pragma once

#include "engine/action/actions.h"
#include "engine/scene/sprite.h"
#include "support/app_test.h"

namespace engine {

/// An empty screen that writes down what reaches it.
struct Stage : Layer {
    std::vector<std::string> events;
    Vec2 lastPoint;

    void onTouchBegan(Vec2 point) override { note("began", point); }
    void onTouchMoved(Vec2 point) override { note("moved", point); }
    void onTouchEnded(Vec2 point) override { note("ended", point); }
    void onKeyReleased(Key) override { events.emplace_back("key"); }

    void note(const char* event, Vec2 point) {
        events.emplace_back(event);
        lastPoint = point;
    }
};

/// A picture of one colour, given as 0xAARRGGBB.
inline SpriteFrame plainFrame(int width, int height, std::uint32_t color = 0xFFFF0000) {
    // The flag is true only for a top byte, alpha, of 0xFF: 0xFFFF0000 gives true, 0x80FF0000
    // false.
    Bitmap bitmap = Bitmap::blank(width, height, color >> 24 == 0xFF);
    std::ranges::fill(bitmap.pixels, color);
    // Taken before the bitmap is moved into the texture, after which its size could not be relied
    // on.
    const Rect whole = Rect::of(bitmap.size());
    return {std::make_shared<Texture>("plain", std::move(bitmap)), whole};
}

struct StageTest : AppTest {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();

    StageTest() { open(std::make_shared<Scene>(stage)); }

    template <class Kind, class... Arguments>
    Kind& add(Vec2 position, Arguments&&... arguments) {
        Kind& node = stage->addChild(std::make_shared<Kind>(std::forward<Arguments>(arguments)...));
        node.setPosition(position);
        return node;
    }

    /// With y counted from the bottom, as scenes do.
    Color colorAt(int x, int y) {
        render();
        // Pixel rows count from the top, so with a height of 100, y = 0 reads row 99.
        return pixels().at(x, pixels().height - 1 - y);
    }
};

inline constexpr Color red{255, 0, 0};
inline constexpr Color blue{0, 0, 255};

}  // namespace engine
