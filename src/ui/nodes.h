#pragma once

#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "ui/placing.h"

/// Each of these makes a node, places it, adds it to `parent` and hands it back.
namespace ui {

using engine::Label;
using engine::Node;
using engine::Sprite;

inline constexpr const char* headingFont = "fonts/huawenyuanti.ttf";

struct TextStyle {
    float size = 24;
    engine::Color color = engine::white;
    /// The text wraps in it from the top left corner. Such a paragraph is set lighter than a caption.
    std::optional<engine::Size> box;
    const char* font = "Arial";
};

template <class Child>
Child& place(Node& parent, std::shared_ptr<Child> child, const Placing& placing) {
    child->setPosition(placing.at.point);
    child->setScale(placing.scale.factors);
    child->setAnchor(placing.anchor);
    return parent.addChild(std::move(child), placing.z);
}

Sprite& picture(Node& parent, const std::string& name, const Placing& placing = {});
/// In the middle of the window, behind everything.
Sprite& background(Node& parent, const std::string& name);
Label& label(Node& parent, const std::string& text, const TextStyle& style, const Placing& placing);
Label& number(Node& parent, int value, const TextStyle& style, const Placing& placing);

/// A text of the strings table.
std::string text(const std::string& key);

/// Whether the node exists and its bounding box holds the point, be it visible or not.
bool hits(const Node* node, Vec2 point);

}  // namespace ui
