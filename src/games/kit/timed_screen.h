#pragma once

#include "games/kit/clock.h"
#include "games/kit/play_scene.h"
#include "games/kit/result_panel.h"
#include "games/kit/top_bar.h"

namespace kit {

/// The body of a level that is played against the clock: it has a top bar, a clock and a result
/// panel, and leaves the board to the game.
class TimedScreen : public LevelScreen {
public:
    using LevelScreen::LevelScreen;

    void onTouchBegan(ui::Vec2 point) final;

protected:
    struct Frame {
        int seconds = 600;
        TopBar::Layout topBar;
        ResultPanel::Layout result;
    };

    /// Starts the game's music and its clock, and adds its background and the top bar.
    void addFrame(const Frame& frame);
    /// A touch that begins before the result is shown, and not on the back button.
    virtual void onPlayTouch(ui::Vec2 point) = 0;
    /// After each second that the clock has counted.
    virtual void onSecond() {}

    Clock& clock() { return clock_; }
    const TopBar& topBar() const { return *topBar_; }

private:
    void countSecond();
    void showResult(bool won, const ResultPanel::Layout& layout);

    Clock clock_;
    std::optional<TopBar> topBar_;
    ResultPanel result_;
};

}  // namespace kit
