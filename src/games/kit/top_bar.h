#pragma once

#include "engine/scene/progress_timer.h"
#include "ui/nodes.h"

namespace kit {

/// A badge with a white number on it. Returns the number.
ui::Label& addCounter(ui::Node& parent, const std::string& badge, int value, ui::At at, int z);

/// A full bar in its frame, which empties towards the left. `y` is the bar's, in percent.
engine::ProgressTimer& addTimeBar(ui::Node& parent, float y, int z);

/// A bar that fills from its right end over `duration`. Stopping its actions calls `onFull` off.
ui::Node& addFillingBar(ui::Node& parent, const std::string& picture, const ui::Placing& placing,
                        engine::Seconds duration, std::function<void()> onFull);

/// The strip along the top of a timed level: time bar, level, one more number, and the back button.
class TopBar {
public:
    /// Places are in percent of the window.
    struct Layout {
        int z = 3;
        ui::Scale stripScale = 1;
        float barY = 94;
        float levelX = 25;
        /// With another badge than the clock's, the game sets the number itself.
        std::string_view badge = "game_time.png";
        float badgeX = 62;
        ui::Vec2 back{90, 87};
    };

    TopBar(ui::Node& screen, const Layout& layout, int level, int seconds);

    void showTime(int secondsLeft, float percentage) const;
    void setNumber(int value) const { number_->setText(std::to_string(value)); }
    bool backButtonHolds(ui::Vec2 point) const { return ui::hits(backButton_, point); }

private:
    bool showsSeconds_;
    engine::ProgressTimer* timeBar_;
    ui::Label* number_;
    ui::Sprite* backButton_;
};

}  // namespace kit
