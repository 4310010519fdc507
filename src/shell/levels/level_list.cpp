/*
 * Draws one page of levels from a row of the table and turns touches into page turns, level starts
 * or the way back. The constructor fixes the page and the number of finished levels, init() places
 * everything from them, and onTouchEnded() then works on the sprites kept by the add methods.
 * Since page and progress are constant, a page turn asks open_ for a whole new screen.
 */
#include "shell/levels/level_list.h"

#include "shell/game_list.h"
#include "shell/routes.h"
#include "ui/effects.h"
#include "ui/random.h"
#include "ui/sound.h"

namespace shell {
namespace {

using Highlight = LevelListRow::Highlight;

/// In design pixels; a shorter movement is a tap.
constexpr float swipeDistance = 20;

void highlight(ui::Node& node, Highlight kind) {
    if (kind == Highlight::Pulse) ui::pulse(node);
    if (kind == Highlight::Blink) ui::blinkForever(node);
}

}  // namespace

LevelList::LevelList(const LevelListRow& row, int pageNo, bool changeBgMusic, Opener open)
    : row_(row),
      page_(pageNo, row.levels.count, row.levels.perPage, 10),
      restartMusic_(changeBgMusic || row.alwaysRestartsMusic),
      open_(open),
      finishGateId_(row.levels.finished()) {}

// The music starts only if the caller asked for it or the row insists, so that it can play on
// through page turns.
bool LevelList::init() {
    if (restartMusic_) ui::playMusic(row_.music, row_.musicVolume);
    ui::background(*this, row_.picture("gatebg"));
    backButton_ = &ui::picture(*this, row_.back.picture, {{10, row_.back.y}, row_.back.scale});
    initCurrentPageObj();
    if (row_.twinkles) every(0.2s, [this] { twinkle(); });
    return true;
}

void LevelList::initCurrentPageObj() {
    // The number of levels before this page, raised before each use: from 35, the first slot gets
    // level 36. Each slot gets an icon with no check against the level count, so a row needs as
    // many slots as levels per page, and only full pages.
    int level = page_.getPageRecordNo();
    for (const ui::Vec2 slot : row_.icons.slots) addSpriteIcon(ui::At::percent(slot), ++level);
    if (row_.arrows) addPageArrows(*row_.arrows);
    addDirectionIcon();
    if (row_.dots) addPageIcon(*row_.dots);
}

// The slot is already converted from percent, so the number's offset in design pixels can be added
// to it. With 5 levels finished, 1 to 6 are open, 6 alone is emphasised and 7 is locked. Icon and
// number get the same emphasis and so move together.
void LevelList::addSpriteIcon(ui::Vec2 slot, int level) {
    const auto& look = row_.icons;
    const bool playable = isPlayable(level);
    const Highlight emphasis = level == finishGateId_ + 1 ? look.highlight : Highlight::None;

    const std::string picture =
        look.picture ? look.picture(level, playable) : row_.picture(playable ? "gate_open" : "gate_close");
    const ui::Scale scale = look.round ? ui::Scale::byWidth(look.scale) : look.scale;
    ui::Sprite& icon = ui::picture(*this, picture, {slot, scale, look.z});
    // onTouchEnded() reads the level back from this tag.
    icon.setTag(level);
    icons_.push_back(&icon);
    highlight(icon, emphasis);

    const auto& numbers = row_.numbers;
    if (!numbers || !(playable || numbers->onLockedToo)) return;
    highlight(ui::number(*this, level, {numbers->size, numbers->color},
                         {slot + ui::design(numbers->offset), numbers->scale, look.z}),
              emphasis);
}

// On the first page previousArrow_ stays null and on the last nextArrow_ does; onTouchEnded()
// passes them to ui::hits() all the same.
void LevelList::addPageArrows(const LevelListRow::PageArrows& arrows) {
    if (page_.getCurentPageNo() != page_.getFirst()) {
        previousArrow_ = &ui::picture(*this, arrows.previous, {{70, arrows.y}, arrows.scale});
    }
    if (page_.getCurentPageNo() != page_.getLast()) {
        nextArrow_ = &ui::picture(*this, arrows.next, {{90, arrows.y}, arrows.scale});
    }
}

void LevelList::addDirectionIcon() {
    for (const auto& [direction, at] : row_.signposts) {
        ui::picture(*this, row_.picture("direction_" + direction), {{at.x, at.y}, 0.6});
    }
}

void LevelList::addPageIcon(const LevelListRow::PageDots& dots) {
    // The dots run right from the first place: game 596 has 560 / 35 = 16 pages, so its dots go
    // from 20 to 20 + 15 * 4 = 80 percent.
    for (int i = 0; i < page_.getPageCount(); ++i) {
        ui::picture(*this, i + 1 == page_.getCurentPageNo() ? dots.current : "ball.png",
                    {{dots.first.x + dots.step * float(i), dots.first.y}, dots.scale});
    }
}

void LevelList::twinkle() {
    const int x = ui::randomBelow(91) + 5;
    const int y = ui::randomBelow(76) + 5;
    ui::runAnimOnce(*this, "game603_img_star", 4, {x, y}, 1, 0.2s);
}

void LevelList::onTouchEnded(ui::Vec2 point) {
    const float travelled = point.x - touchBeganX_;
    // Checked before the buttons, so a swipe that ends on an icon turns the page instead of
    // starting a level. Only sideways movement counts: at a design scale of 1.5 it must exceed 30,
    // and moving right goes to the previous page.
    if (std::abs(travelled) > swipeDistance * ui::designScale().x) return turnPage(travelled > 0 ? -1 : 1);
    if (ui::hits(backButton_, point)) return keyback();
    if (ui::hits(previousArrow_, point)) return turnPage(-1);
    if (ui::hits(nextArrow_, point)) return turnPage(1);
    for (const ui::Sprite* icon : icons_) {
        if (ui::hits(icon, point)) return choose(icon->tag());
    }
}

void LevelList::turnPage(int step) {
    const int pageNo = page_.getCurentPageNo() + step;
    if (pageNo < page_.getFirst() || pageNo > page_.getLast()) return play(ui::refusalSound);
    play(ui::clickSound);
    // Passes false so that the music is not restarted by the turn. The lambda reads open_ through
    // this, so it has to run while this page exists.
    goTo(step < 0 ? ui::Transition::SlideInLeft : ui::Transition::SlideInRight,
         [this, pageNo] { return open_(pageNo, false); });
}

void LevelList::choose(int level) {
    if (!isPlayable(level)) return play(ui::refusalSound);
    play(ui::clickSound);
    goTo(ui::Transition::SplitColumns, [this, level] { return routes.play(row_.levels.game, level); });
}

void LevelList::keyback() {
    play(ui::clickSound);
    goTo(row_.back.transition, GateSence::atSavedItem);
}

void LevelList::play(const std::string& effect) const {
    row_.effectsObeySwitch ? ui::playEffectIfSoundOpen(effect) : ui::playEffect(effect);
}

}  // namespace shell
