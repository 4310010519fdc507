/*
 * Puts up the end of a round and answers touches on it. The outcome picks the picture, the sound
 * and whether there is a next button; the sprites kept by showButtons are what choiceAt tests
 * later, and act turns the choice into a way out of the level.
 */
#include "games/kit/result_panel.h"

#include "games/kit/play_scene.h"
#include "ui/sound.h"

namespace kit {
namespace {

using Outcome = ResultPanel::Outcome;

const char* pictureOf(Outcome outcome) {
    if (outcome == Outcome::Lost) return "resultbg_fail.png";
    return outcome == Outcome::Won ? "resultbg_success.png" : "resultbg_finish.png";
}

}  // namespace

Outcome ResultPanel::outcomeOf(bool won, bool lastLevel) {
    if (!won) return Outcome::Lost;
    return lastLevel ? Outcome::WonLastLevel : Outcome::Won;
}

void ResultPanel::show(ui::Node& screen, Outcome outcome, const Layout& layout) {
    const auto add = [&](const char* picture, ui::At at, float scale = 1) {
        // The place is already in pixels once it is an At, so the shift is added unscaled.
        ui::picture(screen, picture, {at.point + layout.shift, scale, layout.z});
    };
    if (layout.dimsScreen) add("resultbg.png", {50, 50});
    if (layout.playsSound)
        ui::playEffect(outcome == Outcome::Lost ? "result_fail.mp3" : "result_success.mp3");
    add(layout.picture ? layout.picture : pictureOf(outcome), {50, layout.panelY}, layout.panelScale);
    showButtons(screen, outcome, layout);
}

void ResultPanel::showButtons(ui::Node& screen, Outcome outcome, const Layout& layout) {
    const auto add = [&](const char* picture, float x) {
        const ui::Vec2 place = ui::At(x, layout.buttonY).point + layout.shift;
        return &ui::picture(screen, layout.buttonPrefix + picture, {.at = place, .z = layout.z});
    };
    mainButton_ = add("btn_main.png", layout.mainX);
    retryButton_ = add("btn_retry.png", layout.retryX);
    // WonLastLevel fails this test as well as Lost, so the last level offers only main and retry.
    if (outcome == Outcome::Won && layout.offersNext) nextButton_ = add("btn_start.png", layout.nextX);
}

ResultPanel::Choice ResultPanel::choiceAt(ui::Vec2 point) const {
    if (ui::hits(mainButton_, point)) return Choice::Main;
    if (ui::hits(retryButton_, point)) return Choice::Retry;
    return ui::hits(nextButton_, point) ? Choice::Next : Choice::None;
}

void ResultPanel::act(LevelScreen& screen, ui::Vec2 point) const {
    const Choice choice = choiceAt(point);
    if (choice == Choice::None) return;
    // LevelScreen's keyback clicks by itself, so this leaves before the click below, which would
    // otherwise sound twice.
    if (choice == Choice::Main) return screen.keyback();
    ui::click();
    choice == Choice::Retry ? screen.retry(Transition::SplitColumns)
                            : screen.nextLevel(Transition::SplitColumns);
}

}  // namespace kit
