/*
 * Builds the main menu in init, which also starts the effects that keep running on their own. A
 * touch goes to the dialogs first and reaches the buttons only when they do not take it. Base
 * mode, whether stored earlier or chosen in a dialog, takes effect through applyBaseMode. The
 * sound button's picture follows a flag kept in GameUtil.
 */
#include "shell/main_menu.h"

#include "engine/service/key_value_store.h"
#include "shell/consent.h"
#include "shell/conversions.h"
#include "shell/game_list.h"
#include "shell/routes.h"
#include "shell/web.h"
#include "ui/effects.h"
#include "ui/random.h"
#include "ui/sound.h"

namespace shell {
namespace {

namespace act = engine::act;

constexpr const char* music = "bgmusic_menu.mp3";

const char* soundPicture() {
    return GameUtil::isSoundOpen ? "btn_sound_open.png" : "btn_sound_close.png";
}

// The digits of a 64-bit number, and its sign.
constexpr std::size_t longestUserId = 20;

void makeUserIdOnce() {
    if (!engine::store().getString(userIdKey).empty()) return;
    engine::store().setString(userIdKey, std::to_string(std::llround(DateUtils::getMillSecond())));
}

}  // namespace

std::string userId() {
    return engine::store().getString(userIdKey).substr(0, longestUserId);
}

bool MenuSence::init() {
    ui::playMusic(music);
    makeUserIdOnce();
    ui::background(*this, "menubg.png");
    addTitles();
    addButtons();

    // Made after addButtons, because the callback uses the two buttons that base mode hides.
    dialogs_.emplace(*this, [this](bool baseMode) {
        consent::storeBaseMode(baseMode);
        applyBaseMode(baseMode);
    });
    if (consent::countMenuOpening()) dialogs_->showFirst();
    if (consent::isBaseMode()) {
        // Tested before applyBaseMode(true) raises the count; the other way round, the reminder
        // would never show.
        if (baseModeConfirmShowdCount == 0) dialogs_->showReminder();
        applyBaseMode(true);
    }
    every(0.5s, [this] { launchFirework(); });
    return true;
}

void MenuSence::addTitles() {
    ui::spinForever(ui::picture(*this, "sunshine.png", {{50, 73}, 0.6}));
    const std::array<ui::At, 5> places{{{37, 80}, {63, 80}, {24, 65}, {50, 65}, {76, 65}}};
    for (std::size_t i = 0; i < titles_.size(); ++i) {
        titles_[i] = &ui::picture(*this, ui::numbered("title_", int(i) + 1), {places[i], 0.6});
    }
    spinTitle(0);
}

// Turns one title in 0.5 s and then starts the next, so a round of five takes 2.5 s. After index 4
// comes (4 + 1) % 5 = 0, the first title again.
void MenuSence::spinTitle(std::size_t index) {
    titles_[index]->run(act::sequence(
        {act::rotateBy(0.5s, 360), act::call([this, index] { spinTitle((index + 1) % titles_.size()); })}));
}

void MenuSence::addButtons() {
    soundButton_ = &ui::picture(*this, soundPicture(), {.at = {90, 7}, .z = 1});
    buttons_.add(*soundButton_, [this] { toggleSound(); });
    buttons_.add(ui::picture(*this, "btn_exit.png", {.at = {10, 7}, .z = 1}), [this] { keyback(); });

    // dialogs_ is still empty while the buttons are added; the lambda reads it only on a tap,
    // after init has filled it.
    const auto showPolicy = [this] {
        ui::click();
        dialogs_->showFirst();
    };
    addSideButton("yszc_showbtn1.png", {9, 52}, showPolicy);
    addSideButton("yszc_showbtn2.png", {9, 46}, showPolicy);
    myButton_ = &addSideButton("my_menu_btn.png", {91, 52}, [this] {
        ui::click();
        goTo(ui::Transition::Fade, routes.myPage);
    });
    complaintButton_ = &addSideButton("c_jubao_show_btn.png", {9, 40}, [this] {
        ui::clickIfSoundOpen();
        goTo(ui::Transition::Fade, routes.complaintForm);
    });

    buttons_.add(ui::picture(*this, "app_beian_number_bg.png", {{50, 2.5}, {0.55, 0.82}}), [] {
        ui::clickIfSoundOpen();
        openFilingSite();
    });
    ui::label(*this, ui::text("app_beian_number"), {.size = 36}, {{50, 2.5}, 0.5});

    ui::Sprite& start = ui::picture(*this, "btn_start1.png", {{50, 23}, ui::Scale::byWidth(0.8f), 1});
    ui::pulse(start);
    buttons_.add(start, [this] {
        ui::click();
        goTo(ui::Transition::Fade, GateSence::atSavedItem);
    });
}

ui::Sprite& MenuSence::addSideButton(const std::string& picture, ui::At at, std::function<void()> action) {
    ui::Sprite& button = ui::picture(*this, picture, {at, 0.3});
    ui::pulse(button);
    buttons_.add(button, std::move(action));
    return button;
}

void MenuSence::toggleSound() {
    ui::click();
    // The flag flips first, as both the music and the picture follow its new value.
    GameUtil::isSoundOpen = !GameUtil::isSoundOpen;
    GameUtil::isSoundOpen ? ui::playMusic(music, 0.5f) : ui::stopMusic();
    soundButton_->setPicture(soundPicture());
}

// In percent of the window, x lies in 5 to 95 and y in 40 to 90. Six frames of 0.2 s last 1.2 s,
// longer than the 0.5 s between launches, so bursts overlap.
void MenuSence::launchFirework() {
    const int x = ui::randomBelow(91) + 5;
    const int y = ui::randomBelow(51) + 40;
    ui::runAnimOnce(*this, "firework", 6, {x, y}, 0.8, 0.2s);
}

// A hidden button takes no taps either, since TapTargets skips invisible nodes. Choosing base mode
// in a dialog raises the count too, so a menu opened later in this process shows no reminder.
void MenuSence::applyBaseMode(bool on) {
    myButton_->setVisible(!on);
    complaintButton_->setVisible(!on);
    if (on) ++baseModeConfirmShowdCount;
}

void MenuSence::onTouchBegan(ui::Vec2 point) {
    if (!dialogs_->takeTouch(point)) buttons_.tap(point);
}

void MenuSence::keyback() {
    engine::director().end();
}

}  // namespace shell
