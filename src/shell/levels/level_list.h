/*
 * Provides the screen shared by the paged level lists, and a template that makes a scene type of
 * it for each game. GameGateSence::createScene() puts page and music flag into statics, and the
 * default constructor hands them to LevelList together with the game's row. createScene itself
 * goes along as the Opener, which is how LevelList can open another page without knowing the
 * game's type.
 */
#pragma once

#include "shell/levels/list_table.h"
#include "shell/page.h"
#include "ui/nodes.h"
#include "ui/screen.h"

namespace shell {

/// One page of a game's levels. It never changes in place: turning the page builds a new one.
class LevelList : public ui::Screen {
public:
    using Opener = ui::ScenePtr (*)(int pageNo, bool changeBgMusic);

    LevelList(const LevelListRow& row, int pageNo, bool changeBgMusic, Opener open);

    bool init() override;
    void onTouchBegan(ui::Vec2 point) override { touchBeganX_ = point.x; }
    void onTouchEnded(ui::Vec2 point) override;
    /// A touch cut off is no tap.
    void onTouchCancelled(ui::Vec2 /*point*/) override {}
    void keyback() override;

private:
    void initCurrentPageObj();
    void addSpriteIcon(ui::Vec2 slot, int level);
    void addPageArrows(const LevelListRow::PageArrows& arrows);
    void addDirectionIcon();
    void addPageIcon(const LevelListRow::PageDots& dots);
    void twinkle();

    // The finished levels and the one after them; addSpriteIcon() and choose() both ask here, so
    // picture and tap agree.
    bool isPlayable(int level) const { return level <= finishGateId_ + 1; }
    void turnPage(int step);
    void choose(int level);
    void play(const std::string& effect) const;

    // Only a reference, so the row must outlive the screen; those from levelListRow() live in a
    // static map.
    const LevelListRow& row_;
    const Page page_;
    const bool restartMusic_;
    const Opener open_;
    // Read once at construction, so later progress shows only on a newly built page.
    const int finishGateId_;
    ui::Sprite* backButton_ = nullptr;
    ui::Sprite* previousArrow_ = nullptr;
    ui::Sprite* nextArrow_ = nullptr;
    /// Each is tagged with its level.
    std::vector<ui::Sprite*> icons_;
    // Where the touch went down, sideways only; onTouchEnded() measures the swipe from it.
    float touchBeganX_ = 0;
};

/// The level list of one game: its row of the table, and statics of its own.
template <int Game>
class GameGateSence : public ui::ScreenOf<GameGateSence<Game>, LevelList> {
    using Base = ui::ScreenOf<GameGateSence, LevelList>;

public:
    // Each game's instantiation has its own pair, so one list's page does not disturb another's.
    static inline int curentPageNo = 1;
    static inline bool changeBgMusic = true;

    static const ui::Levels& levels() { return levelListRow(Game).levels; }

    static ui::ScenePtr createScene(int pageNo, bool changeMusic = true) {
        // The statics must be set first, as the constructor reads them.
        curentPageNo = pageNo;
        changeBgMusic = changeMusic;
        return Base::createScene();
    }

    // Here createScene is this class's own, which hides the one in Base. Called through the Opener
    // it has no default argument, so both values must be given.
    GameGateSence() : Base(levelListRow(Game), curentPageNo, changeBgMusic, createScene) {}
};

using Game408GateSence = GameGateSence<408>;
using Game596GateSence = GameGateSence<596>;
using Game55GateSence = GameGateSence<55>;
using Game598GateSence = GameGateSence<598>;
using Game599GateSence = GameGateSence<599>;
using Game636GateSence = GameGateSence<636>;
using Game31GateSence = GameGateSence<31>;
using Game4GateSence = GameGateSence<4>;
using Game35GateSence = GameGateSence<35>;
using Game603GateSence = GameGateSence<603>;
using Game13GateSence = GameGateSence<13>;
using Game23GateSence = GameGateSence<23>;
using Game24GateSence = GameGateSence<24>;
using Game34GateSence = GameGateSence<34>;
using Game12GateSence = GameGateSence<12>;
using Game14GateSence = GameGateSence<14>;

}  // namespace shell
