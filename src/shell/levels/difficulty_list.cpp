/*
 * Offers the difficulties of game 583 as cards and starts play with the one tapped. createScene()
 * leaves the wanted number in a static, from which init() scrolls to the card, and atLastPlayed()
 * takes that number from the store. Nothing is stored here: a tap only passes the difficulty on to
 * routes.play().
 */
#include "shell/levels/difficulty_list.h"

#include "shell/conversions.h"
#include "shell/game_list.h"
#include "shell/routes.h"
#include "ui/progress.h"
#include "ui/sound.h"
#include "ui/widgets.h"

namespace shell {

ui::ScenePtr Game583GateSence::createScene(int item) {
    itemNo = item;
    return ScreenOf::createScene();
}

ui::ScenePtr Game583GateSence::atLastPlayed() {
    return createScene(ui::storedWithin(lastPlayedKey, 1, 1, difficultyCount));
}

bool Game583GateSence::init() {
    ui::playMusic("bgmusic_game583_gate.mp3");
    ui::background(*this, "game583_gatebg.png");
    backButton_ = &ui::picture(*this, "btn_fallback.png", {.at = {10, 8}});

    ui::ListView& list = ui::listView(*this, ui::ListView::Direction::Horizontal, {480, 320}, 10, {50, 40});
    const std::string caption = ui::text("game583_nandu");
    for (int difficulty = 1; difficulty <= difficultyCount; ++difficulty) {
        ui::Node& card = ui::addListItem(list, {"game583_gate_itembg.png", "game583_gate_itembg_light.png"},
                                         {0.75f, 0.75f});
        // Placed in percent of the card, not of the window, and the text of size 80 is halved by
        // its scale.
        ui::label(card, caption + int2str(difficulty),
                  {.size = 80, .color = engine::black, .font = ui::headingFont},
                  {ui::within(card.size(), {50, 58}), ui::Scale::plain(0.5f)});
    }
    list.jumpToItem(itemNo - 1);
    list.onItemSelected([this](int index) { selectedItemEvent(index); });
    return true;
}

void Game583GateSence::selectedItemEvent(int index) {
    ui::click();
    // The index is captured by value because the lambda may outlast this call; index 14 plays
    // difficulty 15.
    goTo(ui::Transition::Fade, [index] { return routes.play(583, index + 1); });
}

void Game583GateSence::onTouchEnded(ui::Vec2 point) {
    if (ui::hits(backButton_, point)) keyback();
}

void Game583GateSence::keyback() {
    ui::click();
    goTo(ui::Transition::FlipX, GateSence::atSavedItem);
}

}  // namespace shell
