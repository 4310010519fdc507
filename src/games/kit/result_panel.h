#pragma once

#include "ui/nodes.h"

namespace kit {

class LevelScreen;

/// The panel at the end of a round, with the buttons main, retry and next.
class ResultPanel {
public:
    enum class Outcome { Lost, Won, WonLastLevel };
    enum class Choice { None, Main, Retry, Next };

    /// Places are in percent of the window.
    struct Layout {
        float panelY = 45;
        float panelScale = 0.6f;
        float buttonY = 38;
        float mainX = 32;
        float retryX = 50;
        float nextX = 68;
        /// Put before the names of the buttons' pictures, for a game that has its own.
        std::string buttonPrefix;
        /// Whether a win offers the next level, unless it was the last.
        bool offersNext = true;
        bool dimsScreen = true;
        /// Without it, the game plays a sound of its own, or none.
        bool playsSound = true;
        /// In place of the shared pictures.
        const char* picture = nullptr;
        int z = 3;
        /// Added to every place, in window pixels: for a layer that is scrolled.
        ui::Vec2 shift;
    };

    static Outcome outcomeOf(bool won, bool lastLevel);

    void show(ui::Node& screen, Outcome outcome, const Layout& layout);
    /// The buttons alone, for a game that puts up a panel of its own.
    void showButtons(ui::Node& screen, Outcome outcome, const Layout& layout);
    /// `None` until it is shown.
    Choice choiceAt(ui::Vec2 point) const;
    /// What the buttons do in most games: click, then the list, this level again or the next one.
    void act(LevelScreen& screen, ui::Vec2 point) const;

private:
    ui::Sprite* mainButton_ = nullptr;
    ui::Sprite* retryButton_ = nullptr;
    ui::Sprite* nextButton_ = nullptr;
};

}  // namespace kit
