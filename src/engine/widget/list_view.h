#pragma once

#include "engine/widget/scroller.h"
#include "engine/widget/widget.h"

namespace engine {

/// A scrolling row or column of items, with a scroll bar. Only the items in view are drawn.
class ListView : public Widget {
public:
    enum class Direction { Horizontal, Vertical };

    ListView(Direction direction, Size size, float itemMargin);

    /// Appends an empty item for the caller to fill. Items line up along the top or the left edge.
    Layout& addItem(Size size);
    int itemCount() const { return int(items_.size()); }
    /// Centres an item as far as the ends allow. Indexes count from 0; a missing one is ignored.
    void jumpToItem(int index);
    /// Called with the index when a tap on an item ends. A drag is no tap.
    void onItemSelected(std::function<void(int)> handler) { onSelected_ = std::move(handler); }

    void onTouchBegan(Vec2 point) override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;
    void onTouchCancelled() override;
    void onWheel(float notches) override;

protected:
    bool clipsChildren() const override { return true; }

private:
    struct Item {
        Layout* layout;
        /// Along the list, from its first edge.
        float start;
    };
    /// A touch that has not turned into a drag.
    struct Tap {
        Vec2 start;
        std::optional<int> item;
        std::shared_ptr<Widget> pressed;
    };
    class ScrollBar;

    float lengthOf(Size size) const;
    /// A movement in the list's coordinates as a change of the offset.
    float along(Vec2 movement) const;
    std::optional<int> itemAt(Vec2 local) const;
    void cancelTap();
    void place(const Item& item) const;
    void placeItems();

    Direction direction_;
    float margin_;
    std::vector<Item> items_;
    Scroller scroller_;
    float placedOffset_ = 0;
    std::optional<Tap> tap_;
    Vec2 lastTouch_;
    std::function<void(int)> onSelected_;
};

}  // namespace engine
