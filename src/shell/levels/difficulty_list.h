#pragma once

#include "ui/nodes.h"
#include "ui/screen.h"

namespace shell {

/// Memory pairs has difficulties instead of levels, and none of them is locked.
class Game583GateSence : public ui::ScreenOf<Game583GateSence> {
public:
    static constexpr int difficultyCount = 15;
    /// The play scene stores its difficulty here.
    static constexpr const char* lastPlayedKey = "itemId_game583";

    /// The card to scroll to, from 1.
    static inline int itemNo = 1;

    static ui::ScenePtr createScene(int item);
    static ui::ScenePtr atLastPlayed();

    bool init() override;
    void onTouchEnded(ui::Vec2 point) override;
    /// A touch cut off is no tap.
    void onTouchCancelled(ui::Vec2 /*point*/) override {}
    void keyback() override;

private:
    void selectedItemEvent(int index);

    ui::Sprite* backButton_ = nullptr;
};

}  // namespace shell
