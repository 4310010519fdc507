/*
 * Builds widgets and attaches them to a parent through `place`, returning references so that
 * callers can go on adding to them.
 */
#include "ui/widgets.h"

namespace ui {

Button& button(Node& parent, const ButtonFace& face, const Placing& placing, std::function<void()> onClick) {
    Button& added = place(parent, std::make_shared<Button>(face.normal, face.pressed), placing);
    added.onClick(std::move(onClick));
    return added;
}

ListView& listView(Node& parent, ListView::Direction direction, engine::Size size, float itemMargin, At at) {
    return place(parent, std::make_shared<ListView>(direction, size, itemMargin), {.at = at});
}

Node& addListItem(ListView& list, const ButtonFace& plate, Vec2 scale) {
    auto button = std::make_shared<Button>(plate.normal, plate.pressed);
    // Measured before the move below empties `button`. An 800 by 400 plate at scale 0.5 makes an
    // item of 400 by 200, with the plate placed at 200, 100.
    const Vec2 extent = button->size().at(scale);
    Node& item = list.addItem({extent.x, extent.y});
    place(item, std::move(button), {.at = extent / 2, .scale = Scale::plain(scale.x, scale.y)});
    return item;
}

}  // namespace ui
