#pragma once

#include "games/kit/timed_screen.h"
#include "games/puzzle/lights_out/board.h"

namespace lights_out {

/// A tap switches a lamp and its four neighbours; the level is won when every lamp is lit.
class GameSence31 : public kit::PlayScene<GameSence31, shell::Game31GateSence, kit::TimedScreen> {
public:
    bool init() override;

private:
    void onPlayTouch(ui::Vec2 point) override;
    void addLight();
    void tapLamp(int cell);
    void changeLight(int cell);

    Board board_{layoutOf(id)};
    /// The first is cell 1.
    std::vector<ui::Sprite*> lamps_;
    ui::Sprite* topRetryButton_ = nullptr;
    int steps_ = 0;
};

}  // namespace lights_out
