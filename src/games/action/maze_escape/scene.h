#pragma once

#include "games/action/maze/arrows.h"
#include "games/action/maze/field.h"
#include "games/kit/timed_screen.h"

namespace maze_escape {

/// The hero slips past the monsters and leaves the screen to the left, the right or the bottom.
class GameSence12 : public kit::PlayScene<GameSence12, shell::Game12GateSence, kit::TimedScreen> {
public:
    bool init() override;
    void onTouchEnded(ui::Vec2 point) override;

private:
    void onPlayTouch(ui::Vec2 point) override;
    void loadTmxObjs(const kit::LevelMap& map);
    void addExit(ui::Vec2 corner);
    void update4Physics();
    void checkEscape();

    maze::Field field_{*this, maze::mazeEscape};
    std::optional<maze::Arrows> arrows_;
};

}  // namespace maze_escape
