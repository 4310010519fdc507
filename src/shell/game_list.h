#pragma once

#include "ui/nodes.h"
#include "ui/screen.h"

namespace shell {

/// The game list: a row of cards to swipe through.
class GateSence : public ui::ScreenOf<GateSence> {
public:
    static constexpr int gameCount = 19;

    /// The card to scroll to, from 1.
    static inline int itemNo = 1;
    static inline bool changeBgMusic = true;

    static ui::ScenePtr createScene(int itemNo, bool changeBgMusic);
    /// Scrolled to the game chosen last, with its music: how every screen comes here.
    static ui::ScenePtr atSavedItem();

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
