#pragma once

#include "games/kit/clock.h"
#include "games/kit/play_scene.h"
#include "games/kit/result_panel.h"
#include "games/puzzle/fruit_links/board.h"
#include "games/puzzle/fruit_links/fruit_sprite.h"
#include "games/puzzle/fruit_links/levels.h"

namespace engine {
class ProgressTimer;
}

namespace fruit_links {

/// A finger drags a chain through touching fruits of one type, which then go and score. The level is
/// won when the points reach its target.
class GameSence23 : public kit::PlayScene<GameSence23, shell::Game23GateSence> {
public:
    bool init() override;
    void onTouchBegan(ui::Vec2 point) override;
    void onTouchMoved(ui::Vec2 point) override;
    void onTouchEnded(ui::Vec2 point) override;

private:
    // The frame and the intro: scene.cpp
    void addTopBar();
    void gateInfoRunCallBack();
    void startPlay();
    void showResult(bool won);

    // The chain: chain.cpp
    std::optional<int> cellAt(ui::Vec2 point) const;
    void dragOnto(int cell);
    void addQiPao(int cell);
    void dropNewest();
    void boon();

    // The fruits and the score: fruits.cpp
    void addItem();
    void addFruit(int cell, ui::Vec2 place);
    void deleteSelectQiPaoAndFruit();
    void score(const Elimination& gone);
    void playPointAnimam(ui::Vec2 from, int points);
    void playTiShiAnimam(ui::At at, int praiseIndex);
    void addNewFruit();

    Board board_;
    std::vector<int> featureCells_ = initHasFeatureItemNoList(id);
    /// By cell; the first entry is not used.
    std::array<Game23Fruit*, cellCount + 1> fruits_{};
    /// Cells, the newest last.
    std::vector<int> chain_;
    /// From the first filling until the target is reached or the result is shown.
    bool inputEnabled_ = false;
    int points_ = 0;

    kit::Clock clock_;
    kit::ResultPanel result_;
    engine::ProgressTimer* timeBar_ = nullptr;
    ui::Label* pointsLabel_ = nullptr;
    ui::Sprite* backButton_ = nullptr;
    ui::Sprite* tipSprite_ = nullptr;
};

}  // namespace fruit_links
