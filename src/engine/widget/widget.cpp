/*
 * Searches a node tree for the widget under a point, going through children from last to first; a
 * widget ends the search of its own branch, even when it is disabled.
 */
#include "engine/widget/widget.h"

namespace engine {

std::shared_ptr<Widget> Widget::topmostAt(Node& root, Vec2 point) {
    if (!root.isVisible()) return nullptr;
    if (auto widget = std::dynamic_pointer_cast<Widget>(root.shared_from_this())) {
        return widget->isEnabled() && widget->contains(point) ? widget : nullptr;
    }
    for (auto child = root.children().rbegin(); child != root.children().rend(); ++child) {
        if (auto widget = topmostAt(**child, point)) return widget;
    }
    return nullptr;
}

}  // namespace engine
