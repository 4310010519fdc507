#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "engine/render/text_block.h"
#include "engine/resource/texture.h"

namespace engine {

struct TextRun {
    std::shared_ptr<const TextBlock> block;
    Color color;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

struct Fill {
    Size size;
    Color color;

    friend bool operator==(const Fill&, const Fill&) = default;
};

/// One thing to be seen. Scenes describe themselves as a list of these, and comparing it with the
/// last frame's tells what must be painted again.
struct DrawItem {
    /// Tells which item of the last frame this one continues.
    const void* owner = nullptr;
    std::variant<SpriteFrame, TextRun, Fill> content;
    /// From the content's own coordinates (top left corner, y down) to the scene's.
    Transform transform;
    float opacity = 1;
    /// In scene coordinates.
    std::optional<Rect> clip;

    /// What the content covers, in its own coordinates.
    Rect extent() const;

    friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

using DrawList = std::vector<DrawItem>;

/// What a node draws with. Places are in the node's own coordinates, y up.
struct Pen {
    DrawList& list;
    const void* owner = nullptr;
    Transform toScene;
    float opacity = 1;
    std::optional<Rect> clip;

    Pen clippedTo(const Rect& area) const;
    Pen transformed(const Transform& by) const;

    void picture(const SpriteFrame& frame, const Rect& area) const;
    /// Stretches the middle third each way and keeps the corners.
    void nineSlice(const SpriteFrame& frame, const Rect& area) const;
    void text(const std::shared_ptr<const TextBlock>& block, Vec2 topLeft, Color color) const;
    void fill(const Rect& area, Color color) const;
};

}  // namespace engine
