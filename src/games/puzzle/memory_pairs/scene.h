#pragma once

#include "games/kit/result_panel.h"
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
    struct Card {
        ui::Sprite* sprite = nullptr;
        int value = 0;
    };

    static constexpr int judgeTicks = 12;

    void addCards();
    void tapCard(ui::Vec2 point);
    void tick();
    void judge();
    void removePair(ui::Sprite& first, ui::Sprite& second);
    void showResult();
    void playAgain(int difficulty);
    bool isFinished() const { return matchedCount_ == cards_.size(); }

    /// `id` already belongs to the next screen while this one is on its way out.
    int difficulty_ = id;
    std::vector<Card> cards_;
    /// The cards of the current attempt, in the order of turning.
    std::vector<Card> openCards_;
    std::size_t matchedCount_ = 0;
    int judgeDelay_ = judgeTicks;
    int resultDelay_ = 10;
    TimerId ticker_;
    ui::Sprite* backButton_ = nullptr;
    kit::ResultPanel result_;
};

}  // namespace memory_pairs
