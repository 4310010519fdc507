/*
 * Converts percentages and design pixels to window pixels, asking for the window's size at each
 * call.
 */
#include "ui/placing.h"

#include "engine/scene/layer.h"

namespace ui {

Vec2 designScale() {
    const engine::Size window = engine::winSize();
    return {window.width / designSize.width, window.height / designSize.height};
}

Vec2 design(Vec2 pixels) {
    return pixels * designScale();
}

Vec2 At::percent(Vec2 share) {
    return within(engine::winSize(), share);
}

Vec2 within(engine::Size size, Vec2 percent) {
    return size.at(percent) / 100;
}

Scale Scale::plain(float across, float up) {
    // Scale has no default constructor; the design scale that 1 brings in is overwritten next.
    Scale scale = 1;
    scale.factors = {across, up};
    return scale;
}

}  // namespace ui
