/*
 * Drives the game list and the level and difficulty lists behind it with taps, drags and stored
 * progress, and checks what opens, what sounds and what stays stored. The fixture swaps each play
 * route for a recorder that returns no scene, so choosing a level leaves its list on screen and
 * adds a pair to `played`. The list scenes keep their page in statics, so it lives on from one
 * step of a test to the next.
 */
#include <climits>

#include "shell/game_list.h"
#include "shell/levels/difficulty_list.h"
#include "shell/levels/level_list.h"
#include "shell/loading.h"
#include "shell/routes.h"
#include "support/all_screens.h"
#include "support/app_test.h"
#include "ui/effects.h"
#include "ui/sound.h"

namespace shell {
namespace {

const std::vector<int>& games = support::allGames();

struct Lists : AppTest {
    /// The games and levels that were asked for; no play scene is really opened.
    std::vector<std::pair<int, int>> played;

    Lists() {
        LoadingSence::objNum = GateSence::gameCount;
        for (const int game : games) {
            routes.playScenes[game] = [this, game](int level) {
                played.emplace_back(game, level);
                return nullptr;
            };
        }
    }

    // Cards count from 1 in the order of `allGames()`: 596 is third there, so its card is 3 and
    // its picture is gatebg_3.
    static int cardOf(int game) { return int(std::ranges::find(games, game) - games.begin()) + 1; }

    void choose(int game) {
        open(GateSence::createScene(cardOf(game), true));
        tapPicture(ui::numbered("gatebg_", cardOf(game)));
        settle();
    }
    void setProgress(int game, int level) {
        engine::store().setInt("finishGateId_game" + std::to_string(game), level);
    }
    void tapSlot(int game, int slot) { tap(At::percent(levelListRow(game).icons.slots.at(slot))); }
};

TEST_F(Lists, EveryCardLeadsToItsGameAndBackToItself) {
    for (const int game : games) {
        SCOPED_TRACE(game);
        choose(game);
        EXPECT_EQ(stored<int>("savedItemNo"), cardOf(game));
        // Games 613 and 32 have no list: the card itself starts level 1, which the last check of
        // the loop covers.
        if (game != 613 && game != 32) {
            EXPECT_THAT(audio.music, HasSubstr("game" + std::to_string(game) + "_"));
            game == 583 ? tap({20, 40}) : tapSlot(game, 0);
            tapPicture(game == 583 ? "btn_fallback.png" : levelListRow(game).back.picture);
            const bool fadesDown =
                game == 31 || game == 4 || game == 35 || game == 34 || game == 12 || game == 14;
            EXPECT_EQ(settle(), fadesDown ? Transition::FadeDown : Transition::FlipX);
            EXPECT_EQ(GateSence::itemNo, cardOf(game));
            EXPECT_EQ(audio.music, "bgmusic_gate.mp3");
        }
        EXPECT_THAT(std::exchange(played, {}), ElementsAre(std::pair(game, 1)));
    }
}

TEST_F(Lists, ByDefaultEightGamesAreShown) {
    // The fixture has raised the number of cards, so the default needs a restart. Card 19 is then
    // out of range: the list ends at 8, yet the stored 19 stays.
    restart();
    engine::store().setInt("savedItemNo", 19);
    open(GateSence::atSavedItem());
    EXPECT_TRUE(shows("gatebg_8.png"));
    EXPECT_FALSE(shows("gatebg_9.png"));
    EXPECT_EQ(stored<int>("savedItemNo"), 19);
}

TEST_F(Lists, AListOpensOnThePageOfTheNextLevelWhateverIsStored) {
    // Progress is the last level won, and the page is the one that holds the level after it, at 35
    // a page: 34 leads to level 35 on page 1, 35 to level 36 on page 2. Values out of range are
    // held to the first or last page, and INT_MAX checks that looking one level ahead does not
    // overflow.
    const std::pair<int, int> cases[]{{0, 1},    {34, 1},       {35, 2}, {559, 16},
                                      {560, 16}, {INT_MAX, 16}, {-99, 1}};
    for (const auto& [progress, page] : cases) {
        setProgress(596, progress);
        choose(596);
        EXPECT_EQ(Game596GateSence::curentPageNo, page) << progress;
        EXPECT_EQ(shows("game596_btn_prev.png"), page > 1);
        EXPECT_EQ(shows("game596_btn_next.png"), page < 16);
        EXPECT_NEAR(placeOf("game596_ball_selected.png").x, At(16 + 4 * page, 13).point.x, 0.01);
        EXPECT_TRUE(showsText(std::to_string(35 * page - 34)));
        EXPECT_EQ(stored<int>("finishGateId_game596"), progress);
    }
}

TEST_F(Lists, OnlyLevelsUpToTheNextCanBeOpened) {
    // Level 41 is next, on the page of 36 to 70. Six slots are open, 36 to 41, so slot 5 is the
    // last that opens, and slot 6, level 42, only gives the wrong sound.
    setProgress(596, 40);
    choose(596);
    EXPECT_EQ(count("game596_gate_open.png"), 6);
    EXPECT_EQ(texts().size(), 6u);
    sounds();
    tapSlot(596, 5);
    tapSlot(596, 6);
    EXPECT_THAT(sounds(), ElementsAre("ef_btn.mp3", "ef_wrong.mp3"));
    EXPECT_THAT(played, ElementsAre(std::pair(596, 41)));
}

TEST_F(Lists, PagesTurnBySwipeAndArrowWhileTheMusicPlaysOn) {
    choose(596);
    const int musicStarts = audio.musicStarts;
    sounds();
    drag({30, 50}, {70, 50});
    EXPECT_THAT(sounds(), ElementsAre("ef_wrong.mp3"));
    drag(engine::Vec2{80, 640}, engine::Vec2{60, 640});
    EXPECT_EQ(played.size(), 1u) << "twenty pixels are still a tap";
    // One pixel more makes it a swipe. From page 1 this goes to 2, the right arrow to 3 and the
    // left arrow back to 2.
    drag(engine::Vec2{81, 640}, engine::Vec2{60, 640});
    EXPECT_EQ(settle(), Transition::SlideInRight);
    tap({90, 7});
    settle();
    tap({70, 7});
    EXPECT_EQ(settle(), Transition::SlideInLeft);
    EXPECT_EQ(Game596GateSence::curentPageNo, 2);
    EXPECT_EQ(audio.musicStarts, musicStarts);

    choose(55);
    const int before = audio.musicStarts;
    tap({90, 8});
    EXPECT_EQ(audio.musicStarts, before + 1) << "this list starts its music with every page";
    EXPECT_EQ(Game596GateSence::curentPageNo, 2) << "each list has statics of its own";
}

TEST_F(Lists, APressCutOffByLosingTheWindowDoesNothing) {
    const auto cutOff = [this](At from, At to) {
        sounds();
        press(from);
        slideTo(to);
        layer().input.releaseTouch();
        wait(0.1s);
        EXPECT_THAT(sounds(), IsEmpty());
    };
    // Opens page 2 of 16, so both arrows and the swipe have a page to go to, and a turn would
    // change the number checked below.
    setProgress(596, 40);
    choose(596);
    // Lifted, these would open a level, go back, turn the page by either arrow and by a swipe.
    const At level = At::percent(levelListRow(596).icons.slots.at(0));
    const std::pair<At, At> presses[]{
        {level, level}, {{10, 7}, {10, 7}}, {{70, 7}, {70, 7}}, {{90, 7}, {90, 7}}, {{80, 50}, {20, 50}}};
    for (const auto& [from, to] : presses) cutOff(from, to);
    EXPECT_TRUE(isOn<Game596GateSence>());
    EXPECT_EQ(Game596GateSence::curentPageNo, 2);

    choose(583);
    cutOff(placeOf("btn_fallback.png"), placeOf("btn_fallback.png"));
    EXPECT_TRUE(isOn<Game583GateSence>());

    open(GateSence::createScene(1, true));
    cutOff(placeOf("btn_fallback.png"), placeOf("btn_fallback.png"));
    EXPECT_TRUE(isOn<GateSence>());
    EXPECT_THAT(played, IsEmpty());
}

TEST_F(Lists, TheListsWithWaysOfTheirOwn) {
    setProgress(599, 3);
    // With progress 3, levels 1 to 4 are open. Level 1 shows three stars and level 2 one; level 3
    // with its 7 and level 4 without a record take the plain picture, hence the count of two.
    // Level 5 is locked.
    for (const auto& [level, stars] : {std::pair{1, 3}, {2, 1}, {3, 7}, {5, 2}}) {
        engine::store().setInt("game599_gate_star_" + std::to_string(level), stars);
    }
    choose(599);
    EXPECT_TRUE(shows("game599_gate_open3.png") && shows("game599_gate_open1.png"));
    EXPECT_EQ(count("game599_gate_open.png"), 2);
    EXPECT_FALSE(shows("game599_gate_open2.png")) << "a locked level shows no stars";

    choose(603);
    wait(0.3s);
    EXPECT_EQ(texts().size(), 6u);
    wait(0.25s);
    EXPECT_EQ(texts().size(), 5u) << "the next level blinks";

    GameUtil::isSoundOpen = false;
    choose(598);
    sounds();
    // With nothing won, slot 1 is a locked level; neither its refusal nor the way back may be
    // heard while the sound is off.
    tapSlot(598, 1);
    back();
    EXPECT_TRUE(settle());
    EXPECT_THAT(sounds(), IsEmpty());
}

TEST_F(Lists, DifficultiesOpenAtTheLastPlayedAndNoneIsLocked) {
    const auto card = [](int difficulty) { return ui::text("game583_nandu") + std::to_string(difficulty); };
    engine::store().setInt("itemId_game583", 9);
    choose(583);
    EXPECT_NEAR(placeOfText(card(9)).x, 240, 1);
    // A stored 99 is out of range, yet the list opens with card 15 in reach, and that card starts
    // though nothing was won.
    engine::store().setInt("itemId_game583", 99);
    choose(583);
    tapText(card(15));
    EXPECT_THAT(played, ElementsAre(std::pair(583, 15)));
}

}  // namespace
}  // namespace shell
