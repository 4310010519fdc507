/*
 * Shows one card for each game and opens the one that is tapped. A card's number, from 1, ties the
 * steps together: it names the picture, is stored on a tap, and lets atSavedItem() scroll back to
 * the same card. Pictures and the games table are matched by position alone, so both must keep the
 * same order.
 */
#include "shell/game_list.h"

#include "engine/service/key_value_store.h"
#include "shell/levels/difficulty_list.h"
#include "shell/levels/level_list.h"
#include "shell/loading.h"
#include "shell/main_menu.h"
#include "shell/routes.h"
#include "ui/effects.h"
#include "ui/sound.h"
#include "ui/widgets.h"

namespace shell {
namespace {

constexpr const char* savedItemKey = "savedItemNo";

// Works for a list type that has levels() and a createScene() taking a page and a music flag; true
// starts the list's music.
template <class List>
ui::ScenePtr atNextLevel() {
    return List::createScene(List::levels().pageAfter(List::levels().finished()), true);
}

// For 613 and 32, which have no row in levelListRow() and so no list to open: they begin at 1.
template <int Game>
ui::ScenePtr straightToPlay() {
    return routes.play(Game, 1);
}

/// What each card opens.
constexpr std::array<ui::ScenePtr (*)(), GateSence::gameCount> games{
    straightToPlay<613>,
    atNextLevel<Game408GateSence>,
    atNextLevel<Game596GateSence>,
    atNextLevel<Game55GateSence>,
    Game583GateSence::atLastPlayed,
    atNextLevel<Game598GateSence>,
    atNextLevel<Game599GateSence>,
    atNextLevel<Game636GateSence>,
    atNextLevel<Game4GateSence>,
    straightToPlay<32>,
    atNextLevel<Game35GateSence>,
    atNextLevel<Game603GateSence>,
    atNextLevel<Game13GateSence>,
    atNextLevel<Game23GateSence>,
    atNextLevel<Game24GateSence>,
    atNextLevel<Game31GateSence>,
    atNextLevel<Game34GateSence>,
    atNextLevel<Game12GateSence>,
    atNextLevel<Game14GateSence>,
};

}  // namespace

ui::ScenePtr GateSence::createScene(int itemNo, bool changeBgMusic) {
    // Both statics are set before the scene is made, since init() takes no arguments and reads
    // them.
    GateSence::itemNo = itemNo;
    GateSence::changeBgMusic = changeBgMusic;
    return ScreenOf::createScene();
}

ui::ScenePtr GateSence::atSavedItem() {
    return createScene(ui::storedWithin(savedItemKey, 1, 1, LoadingSence::objNum), true);
}

bool GateSence::init() {
    if (changeBgMusic) ui::playMusic("bgmusic_gate.mp3", 0.5f);
    ui::background(*this, "gatebg.png");
    backButton_ = &ui::picture(*this, "btn_fallback.png", {.at = {10, 7}});

    ui::ListView& list = ui::listView(*this, ui::ListView::Direction::Horizontal, {480, 500}, 25, {50, 45});
    for (int item = 1; item <= LoadingSence::objNum; ++item) {
        ui::addListItem(list, {ui::numbered("gatebg_", item)}, {0.8f, 0.8f});
    }
    // The view counts from 0 and itemNo from 1.
    list.jumpToItem(itemNo - 1);
    list.onItemSelected([this](int index) { selectedItemEvent(index); });
    return true;
}

void GateSence::selectedItemEvent(int index) {
    ui::click();
    // Index 4 is stored as 5 and opens games[4], the difficulties of game 583. An index beyond the
    // table would make at() throw, so objNum must not exceed gameCount.
    engine::store().setInt(savedItemKey, index + 1);
    goTo(ui::Transition::Fade, games.at(index));
}

void GateSence::onTouchEnded(ui::Vec2 point) {
    if (ui::hits(backButton_, point)) keyback();
}

void GateSence::keyback() {
    ui::click();
    goTo(ui::Transition::Fade, MenuSence::createScene);
}

}  // namespace shell
