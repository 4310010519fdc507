/*
 * Runs the game from a tap to the result, with the rules kept in cards_ and the pictures in
 * sprites_, both indexed by card. A tap opens a card and turns its picture. A ticker then waits a
 * little before it judges two open cards, and once more before it shows the result after the last
 * pair.
 */
#include "games/puzzle/memory_pairs/scene.h"

#include "engine/service/audio.h"
#include "engine/service/key_value_store.h"
#include "shell/levels/difficulty_list.h"
#include "ui/effects.h"
#include "ui/random.h"
#include "ui/sound.h"

namespace memory_pairs {
namespace {

namespace act = engine::act;
using DifficultyList = shell::Game583GateSence;

constexpr const char* cardBack = "game583_1_closed.png";
constexpr const char* turnSound = "game583_clickobj.mp3";
/// Explosions, point pictures and the result lie above the cards, in the order in which they come.
constexpr int aboveCards = 3;

// In percent. The cards fill a grid of 4 by 8 from its middle outwards.
// clang-format off
constexpr ui::Vec2 cardPlaces[]{
    {38, 55}, {62, 55}, {38, 45}, {62, 45},   {38, 65}, {62, 65}, {14, 55}, {86, 55},
    {14, 45}, {86, 45}, {14, 65}, {86, 65},   {38, 35}, {62, 35}, {38, 75}, {62, 75},
    {14, 35}, {86, 35}, {14, 75}, {86, 75},   {38, 25}, {62, 25}, {38, 85}, {62, 85},
    {14, 25}, {86, 25}, {14, 85}, {86, 85},   {38, 15}, {62, 15}, {14, 15}, {86, 15}};
// clang-format on

/// The card shows its other side only once the half turn is complete.
void turnCard(ui::Sprite& card, float degrees, const std::string& otherSide) {
    // The action outlives this call, so the lambda holds its own copy of the name but only a
    // reference to the card.
    card.run(act::sequence(
        {act::turnBy(0.3s, degrees), act::call([&card, otherSide] { card.setPicture(otherSide); })}));
}

}  // namespace

// The statics must be set before the screen is made, because difficulty_ and the number of cards
// are taken from id during construction.
ui::ScenePtr GameSence583::createScene(int difficulty, bool autoPlay) {
    id = difficulty;
    isAutoPlay = autoPlay;
    return ScreenOf::createScene();
}

bool GameSence583::init() {
    ui::playMusic("bgmusic_game583.mp3");
    engine::store().setInt(DifficultyList::lastPlayedKey, difficulty_);
    ui::background(*this, "game583_gamebg.png");
    backButton_ = &ui::picture(*this, "btn_fallback.png", {{10, 6.5}, 0.95});
    ui::picture(*this, "game583_game_gatebg.png", {{90, 6.5}, 0.4});
    ui::number(*this, difficulty_, {.size = 50, .font = ui::headingFont}, {{90.1, 6.5}, 0.5});
    addCards();
    ticker_ = every(0.1s, [this] { tick(); });
    return true;
}

// Sprites are added in card order, so an index into sprites_ is the card number. The 32 places
// suffice for 16 pairs, which is difficulty 15.
void GameSence583::addCards() {
    for (int card = 0; card < cards_.cardCount(); ++card)
        sprites_.push_back(&ui::picture(*this, cardBack, {ui::At::percent(cardPlaces[card]), {0.38, 0.35}}));
}

void GameSence583::onTouchBegan(ui::Vec2 point) {
    using Choice = kit::ResultPanel::Choice;
    const Choice choice = result_.choiceAt(point);
    if (ui::hits(backButton_, point) || choice == Choice::Main) return keyback();
    if (choice == Choice::Retry) return playAgain(difficulty_);
    // One above the difficulty on screen; showResult tells the panel when there is no higher one.
    if (choice == Choice::Next) return playAgain(difficulty_ + 1);
    tapCard(point);
}

void GameSence583::tapCard(ui::Vec2 point) {
    const auto hit = std::ranges::find_if(
        sprites_, [&](const ui::Sprite* sprite) { return sprite->isVisible() && ui::hits(sprite, point); });
    // A turn other than 0 means that the card lies open or is still turning. A card going back can
    // thus be tapped again only when it has fully closed.
    if (hit == sprites_.end() || (*hit)->turn() != 0) return;
    const int card = int(hit - sprites_.begin());
    // Asked before the sound and the turn, so a third card stays closed while two await judgement.
    if (!cards_.open(card)) return;
    ui::playEffect(turnSound);
    turnCard(**hit, 180, ui::numbered("game583_1_", cards_.valueOf(card)));
}

// Runs every 0.1 s. The && lets judgeDelay_ count only while two cards are open: 12 ticks give
// about 1.2 s, which leaves time to see the second card after its turn of 0.3 s. Once all pairs
// are found, resultDelay_ takes 10 ticks, about 1 s.
void GameSence583::tick() {
    if (cards_.isFinished()) {
        if (--resultDelay_ == 0) showResult();
    } else if (cards_.awaitsJudgement() && --judgeDelay_ == 0) {
        judge();
    }
}

void GameSence583::judge() {
    const auto [first, second, isPair] = cards_.judge();
    if (isPair) {
        removePair(*sprites_[first], *sprites_[second]);
    } else {
        // Turning by -180 undoes the first turn and brings the angle back to 0, which tapCard
        // requires of a card to be opened.
        for (const int card : {first, second}) turnCard(*sprites_[card], -180, cardBack);
        ui::playEffect(turnSound);
    }
    // Without this the counter would go on below 0, and the next two cards would not be judged.
    judgeDelay_ = judgeTicks;
}

// The cards are hidden and not removed, so the indices into sprites_ stay valid.
void GameSence583::removePair(ui::Sprite& first, ui::Sprite& second) {
    for (ui::Sprite* card : {&first, &second}) {
        card->setVisible(false);
        ui::runAnimOnce(*this, "bigboom_", 3, card->position(), 0.5, 0.2s);
    }
    const std::string praise = ui::numbered("game583_add_point", ui::randomBelow(3) + 1);
    // The praise flies straight up from the second card to 20 design units above the window, and
    // so out of sight.
    const ui::Vec2 aboveWindow{second.position().x, engine::winSize().height + ui::design({0, 20}).y};
    ui::flyTo(ui::picture(*this, praise, {second.position(), 0.5, aboveCards}), 50, aboveWindow);
    ui::playEffect("game583_add_point.mp3");
    // The pair was counted in cards_.judge(), so this already holds for the last pair.
    if (cards_.isFinished()) ui::playEffect("game583_game_success.mp3");
}

void GameSence583::showResult() {
    // The ticker has done its work: nothing is left to judge, and a further tick would only count
    // resultDelay_ below 0.
    stopTimer(ticker_);
    result_.show(*this, kit::ResultPanel::outcomeOf(true, difficulty_ == DifficultyList::difficultyCount),
                 {.panelScale = 0.58f, .dimsScreen = false, .playsSound = false, .z = aboveCards});
}

// The ticker stops first, so no judgement or result comes up while the screen is leaving.
void GameSence583::keyback() {
    ui::click();
    stopTimer(ticker_);
    goTo(ui::Transition::FadeDown, [this] { return DifficultyList::createScene(difficulty_); });
}

void GameSence583::playAgain(int difficulty) {
    if (GameUtil::isEffectOpen) {
        // Comes before the click, which it would otherwise cut off. With effects switched off
        // neither is needed.
        engine::audio().stopAllEffects();
        ui::click();
    }
    // Captures the number alone, as the static createScene needs nothing from this screen.
    goTo(ui::Transition::RotoZoom, [difficulty] { return createScene(difficulty, false); });
}

}  // namespace memory_pairs
