/*
 * Makes sprites and labels and passes them through place, which hands ownership to the parent; the
 * returned reference is good only while the node lives.
 */
#include "ui/nodes.h"

#include "engine/resource/configuration.h"

namespace ui {

Sprite& picture(Node& parent, const std::string& name, const Placing& placing) {
    return place(parent, std::make_shared<Sprite>(name), placing);
}

Sprite& background(Node& parent, const std::string& name) {
    return picture(parent, name, {.z = -1});
}

Label& label(Node& parent, const std::string& text, const TextStyle& style, const Placing& placing) {
    // Without a box the font's last argument is true, as for a caption; a boxed paragraph gets
    // false.
    const engine::Font font{style.font, style.size, !style.box};
    Label& added = place(parent, std::make_shared<Label>(text, font, style.box), placing);
    added.setColor(style.color);
    return added;
}

Label& number(Node& parent, int value, const TextStyle& style, const Placing& placing) {
    return label(parent, std::to_string(value), style, placing);
}

std::string text(const std::string& key) {
    return engine::strings().text(key);
}

// A null node counts as not hit, so callers need no test of their own.
bool hits(const Node* node, Vec2 point) {
    return node && node->boundingBox().contains(point);
}

}  // namespace ui
