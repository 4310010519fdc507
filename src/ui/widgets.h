#pragma once

#include "engine/widget/button.h"
#include "engine/widget/list_view.h"
#include "ui/nodes.h"

namespace ui {

using engine::Button;
using engine::ListView;

struct ButtonFace {
    std::string normal;
    std::string pressed;
};

Button& button(Node& parent, const ButtonFace& face, const Placing& placing, std::function<void()> onClick);

ListView& listView(Node& parent, ListView::Direction direction, engine::Size size, float itemMargin, At at);

/// Appends an item that is filled by a plate at `scale`, and returns it for the rest of its content.
Node& addListItem(ListView& list, const ButtonFace& plate, Vec2 scale);

}  // namespace ui
