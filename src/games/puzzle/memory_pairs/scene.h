#pragma once

#include "games/kit/result_panel.h"
#include "games/puzzle/memory_pairs/cards.h"
#include "ui/screen.h"

namespace memory_pairs {

/// Cards are turned two at a time, and equal ones vanish. There is no clock and no way to lose.
class GameSence583 : public ui::ScreenOf<GameSence583> {
public:
    /// The difficulty being played, from 1. It deals one pair more than its number.
    static inline int id = 1;
    /// Only noted: the game never plays itself.
    static inline bool isAutoPlay = false;

    static ui::ScenePtr createScene(int difficulty, bool autoPlay);

    bool init() override;
    void onTouchBegan(ui::Vec2 point) override;
    void keyback() override;

private:
    static constexpr int judgeTicks = 12;

    void addCards();
    void tapCard(ui::Vec2 point);
    void tick();
    void judge();
    void removePair(ui::Sprite& first, ui::Sprite& second);
    void showResult();
    void playAgain(int difficulty);

    /// `id` already belongs to the next screen while this one is on its way out.
    int difficulty_ = id;
    Cards cards_{difficulty_ + 1};
    /// By card; those of found pairs are hidden.
    std::vector<ui::Sprite*> sprites_;
    int judgeDelay_ = judgeTicks;
    int resultDelay_ = 10;
    TimerId ticker_;
    ui::Sprite* backButton_ = nullptr;
    kit::ResultPanel result_;
};

}  // namespace memory_pairs
