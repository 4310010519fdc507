/*
 * Gives pages their frame and their way out. initFrame stores the parent and the transition, stops
 * the music and adds the background; keyback later leaves with the stored values. A touch on the
 * back sprite goes through the same virtual keyback as the back key, so an override governs both.
 */
#include "usercentre/page.h"

#include "ui/sound.h"

namespace usercentre {

void Page::initFrame(Frame frame) {
    frame_ = std::move(frame);
    ui::stopMusic();
    ui::background(*this, frame_.background);
}

void Page::addBackSprite(const std::string& picture, ui::At at) {
    backSprite_ = &ui::picture(*this, picture, {at});
}

void Page::addTitle(const std::string& key, ui::At at) {
    ui::label(*this, ui::text(key), {.size = 60, .color = engine::black}, {at, 0.5});
}

void Page::addParagraph(const std::string& key, float size, engine::Size box, ui::At at) {
    ui::label(*this, ui::text(key), {.size = size, .color = engine::black, .box = box}, {at, 0.5});
}

void Page::click() const {
    // Always plays the click even when GameUtil::isSoundOpen is false; WhileSoundIsOn is then
    // silent.
    frame_.clicks == Clicks::Always ? ui::click() : ui::clickIfSoundOpen();
}

void Page::onTouchBegan(ui::Vec2 point) {
    // Null on a page that has no back sprite, so `hits` has to accept a null pointer.
    if (ui::hits(backSprite_, point)) keyback();
}

void Page::keyback() {
    click();
    goTo(frame_.wayBack, frame_.parent);
}

ui::Button& titledButton(ui::Node& parent, const std::string& key, float size, const ui::Placing& placing,
                         std::function<void()> onClick) {
    ui::Button& button = ui::button(parent, {"my_btn_bg.png"}, placing, std::move(onClick));
    button.addTitle(ui::text(key), size);
    return button;
}

}  // namespace usercentre
