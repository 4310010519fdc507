/*
 * Places the items of a rebus in a square picture. layOut works from the inside out: each stack
 * becomes a block, blocks are joined into lines and lines into one whole, all in units of an item;
 * only then does it choose one scale and turn the boxes into pixels. tile is separate and divides
 * a square among copies of an item.
 */
#include "bake/rebus/layout.h"

#include <algorithm>
#include <cmath>

namespace bake::rebus {
namespace {

constexpr double kMargin = 12;              // pixels
constexpr double kLargestPictograph = 165;  // pixels; it is a bitmap, and blurs beyond that
constexpr double kGap = 0.1;                // of an ordinary item

/// Items whose boxes together span (0, 0) to (width, height).
struct Block {
    std::vector<Placed> items;
    double width = 0;
    double height = 0;

    void add(const Block& other, double x, double y) {
        // Only the items of the other block are read, not its width or height. Extents are
        // measured from 0, so shifted boxes must not start below it.
        for (Placed placed : other.items) {
            placed.box.x += x;
            placed.box.y += y;
            width = std::max(width, placed.box.x + placed.box.width);
            height = std::max(height, placed.box.y + placed.box.height);
            items.push_back(std::move(placed));
        }
    }
};

Block blockOf(const Stack& stack) {
    const Item& base = stack.front();
    Block loose{{{base, {0, 0, base.width, base.height}}}};
    double left = 0;
    double top = 0;
    // An overlay keeps its own proportions on a stretched base.
    const double unit = std::min(base.width, base.height);
    for (auto item = stack.begin() + 1; item != stack.end(); ++item) {
        const double width = item->width * unit;
        const double height = item->height * unit;
        // An overlay's x and y place its centre, as fractions of the base. On a base of 2 by 1,
        // one of 0.5 by 0.5 at (1, 0) starts at (1.75, -0.25); the shift below then moves
        // everything down by 0.25, and the block measures 2.25 by 1.25.
        const Box box{item->x * base.width - width / 2, item->y * base.height - height / 2, width, height};
        left = std::min(left, box.x);
        top = std::min(top, box.y);
        loose.items.push_back({*item, box});
    }
    Block block;
    block.add(loose, -left, -top);
    return block;
}

Block sideBySide(const std::vector<Block>& blocks) {
    // Needs at least one block, as the maximum of an empty range is undefined; the same goes for
    // the lines in topToBottom.
    const double height = std::ranges::max(blocks, {}, &Block::height).height;
    Block line;
    for (const Block& block : blocks) {
        line.add(block, line.items.empty() ? 0 : line.width + kGap, (height - block.height) / 2);
    }
    return line;
}

Block topToBottom(const std::vector<Block>& lines) {
    const double width = std::ranges::max(lines, {}, &Block::width).width;
    Block whole;
    for (const Block& line : lines) {
        whole.add(line, (width - line.width) / 2, whole.items.empty() ? 0 : whole.height + kGap);
    }
    return whole;
}

double columnsFor(int copies) {
    // The smallest square grid that holds the copies: 2 columns for 4, 3 for 5.
    return std::ceil(std::sqrt(copies));
}

double scaleFor(const Block& whole, double side) {
    double scale = (side - 2 * kMargin) / std::max(whole.width, whole.height);
    for (const auto& [item, box] : whole.items) {
        if (item.kind != Item::Kind::Pictograph) continue;
        // The limit applies to a single copy, hence the same columns as in tile. In a picture of
        // 400 pixels, one pictograph of 1 by 1 is held to 165 instead of 376; four copies in that
        // box allow 330.
        const double extent = std::sqrt(box.width * box.height) / columnsFor(item.copies);
        scale = std::min(scale, kLargestPictograph / extent);
    }
    return scale;
}

}  // namespace

std::vector<Placed> layOut(const Rebus& rebus, double side) {
    std::vector<Block> lines;
    for (const auto& line : rebus) {
        std::vector<Block> blocks(line.size());
        std::ranges::transform(line, blocks.begin(), blockOf);
        lines.push_back(sideBySide(blocks));
    }
    Block whole = topToBottom(lines);

    const double scale = scaleFor(whole, side);
    const double left = (side - whole.width * scale) / 2;
    const double top = (side - whole.height * scale) / 2;
    // One scale and one offset for all boxes keep the proportions and centre the whole.
    for (auto& [item, box] : whole.items) {
        box = {left + box.x * scale, top + box.y * scale, box.width * scale, box.height * scale};
    }
    return whole.items;
}

// Needs at least one copy, or there would be no columns to divide by. Five copies in 300 pixels
// make cells of 100: three from the left edge at top 50, then two starting at 50, at top 150.
std::vector<Box> tile(int copies, double side) {
    const int columns = static_cast<int>(columnsFor(copies));
    const int rows = (copies + columns - 1) / columns;
    const double cell = side / columns;
    std::vector<Box> boxes;
    for (int row = 0; row < rows; ++row) {
        const int inRow = std::min(columns, copies - row * columns);
        const double left = (side - inRow * cell) / 2;
        const double top = (side - rows * cell) / 2 + row * cell;
        for (int column = 0; column < inRow; ++column)
            boxes.push_back({left + column * cell, top, cell, cell});
    }
    return boxes;
}

}  // namespace bake::rebus
