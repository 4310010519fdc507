/*
 * Plays the card game by sight, without access to the deal. attempt() taps two cards and reads
 * their faces while both lie open, lookAtAll() builds a map from faces to cards out of such
 * attempts, and findAllPairs() clears the table with that map. Neighbouring cards may happen to
 * match during the look, so a pair can be gone before its turn comes. Reading sounds() also
 * empties the log, so a check hears only what came after the previous reading.
 */
#include <map>

#include "games/puzzle/memory_pairs/scene.h"
#include "shell/levels/difficulty_list.h"
#include "support/app_test.h"
#include "ui/sound.h"

namespace memory_pairs {
namespace {

using engine::Sprite;

constexpr const char* cardBack = "game583_1_closed.png";
constexpr const char* turnSound = "game583_clickobj.mp3";

struct MemoryPairs : AppTest {
    void start(int difficulty) { open(GameSence583::createScene(difficulty, false)); }

    std::vector<Sprite*> cards() const {
        auto all = nodes<Sprite>();
        // Backs and faces share this prefix, so a card is found whichever way it lies.
        std::erase_if(all, [](const Sprite* sprite) { return !sprite->picture().starts_with("game583_1_"); });
        return all;
    }

    /// Turns two cards and waits for the judgement. Returns their faces.
    std::array<std::string, 2> attempt(const Sprite* first, const Sprite* second) {
        tap(first->position());
        tap(second->position());
        // Both faces are showing after 0.4 s. Unequal cards turn back later, so the pictures must
        // be read before the longer wait.
        wait(0.4s);
        std::array faces{first->picture(), second->picture()};
        wait(faces[0] == faces[1] ? 0.8s : 1.2s);
        return faces;
    }

    /// Looks at every card once. Returns where each face lies.
    std::map<std::string, std::vector<Sprite*>> lookAtAll() {
        std::map<std::string, std::vector<Sprite*>> seen;
        const auto all = cards();
        for (std::size_t i = 0; i < all.size(); i += 2) {
            const auto faces = attempt(all[i], all[i + 1]);
            seen[faces[0]].push_back(all[i]);
            seen[faces[1]].push_back(all[i + 1]);
        }
        return seen;
    }

    void findAllPairs() {
        const auto seen = lookAtAll();
        // Difficulty n has n + 1 faces with two cards each, which makes 6 cards at 2 and 32 at 15.
        ASSERT_EQ(seen.size(), GameSence583::id + 1u);
        for (const auto& [face, pair] : seen) {
            ASSERT_EQ(pair.size(), 2u) << face;
            // A hidden card means that lookAtAll() has already matched this pair by chance.
            if (pair[0]->isVisible()) attempt(pair[0], pair[1]);
        }
    }
};

TEST_F(MemoryPairs, EveryDifficultyCanBeWonAndLeadsToTheNext) {
    start(1);
    for (int difficulty = 1; difficulty <= 15; ++difficulty) {
        ASSERT_EQ(stored<int>("itemId_game583"), difficulty);
        findAllPairs();
        wait(0.8s);
        // The panel appears between 0.8 s and 1 s after the last attempt, so its button must not
        // be here yet.
        EXPECT_FALSE(shows("btn_main.png"));
        wait(0.2s);
        EXPECT_EQ(sounds().back(), "game583_game_success.mp3");
        EXPECT_FALSE(shows("resultbg.png"));
        if (difficulty == 15) break;
        tapPicture("btn_start.png");
        EXPECT_EQ(settle(), Transition::RotoZoom);
    }
    EXPECT_TRUE(shows("resultbg_finish.png"));
    EXPECT_FALSE(shows("btn_start.png"));
    tapPicture("btn_main.png");
    EXPECT_EQ(settle(), Transition::FadeDown);
    EXPECT_TRUE(isOn<shell::Game583GateSence>());
    EXPECT_EQ(shell::Game583GateSence::itemNo, 15);
}

TEST_F(MemoryPairs, OnlyTwoFaceDownCardsCanBeTurnedAndUnequalOnesTurnBack) {
    start(15);
    const auto all = cards();
    tap(all[0]->position());
    tap(all[0]->position());
    wait(2s);
    // Still face up after 2 s, the card ignores this tap too. Of the five taps only two turn a
    // card, hence two sounds.
    tap(all[0]->position());
    tap(all[1]->position());
    tap(all[2]->position());
    EXPECT_THAT(sounds(), ElementsAre(turnSound, turnSound));
    wait(1.15s);
    // What follows holds for a mismatch, so the test stops here if the deal put a pair first.
    ASSERT_NE(all[0]->picture(), all[1]->picture());
    EXPECT_EQ(count(cardBack), 30);
    EXPECT_THAT(sounds(), IsEmpty());

    wait(0.1s);
    tap(all[0]->position());  // on its way back
    // The tap clicks, yet 0.3 s later all 32 backs are showing.
    EXPECT_THAT(sounds(), ElementsAre(turnSound));
    wait(0.3s);
    EXPECT_EQ(count(cardBack), 32);
}

TEST_F(MemoryPairs, AFoundPairExplodesAndTakesNoMoreTaps) {
    start(15);
    const auto pair = lookAtAll().at("game583_1_1.png");
    // Had the look matched this pair by chance, there would be no explosion left to check.
    ASSERT_TRUE(pair[0]->isVisible());
    attempt(pair[0], pair[1]);
    EXPECT_EQ(count("bigboom_1.png"), 2);
    EXPECT_EQ(sounds().back(), "game583_add_point.mp3");
    tap(pair[0]->position());
    EXPECT_THAT(sounds(), IsEmpty());
    EXPECT_FALSE(shows("game583_1_1.png"));
}

TEST_F(MemoryPairs, LeavingAfterTheLastPairShowsNoPanel) {
    start(1);
    findAllPairs();
    wait(0.5s);
    // Holding the scene keeps its tree alive after it has left the screen, so the tree can still
    // be searched for the panel.
    const auto leaving = screen<GameSence583>()->shared_from_this();
    tapPicture("btn_fallback.png");
    // Together with the 0.5 s above this goes past the moment at which the panel would have come.
    wait(0.8s);
    leaving->forEachInTree([](engine::Node& node) {
        const auto* sprite = dynamic_cast<Sprite*>(&node);
        EXPECT_FALSE(sprite && sprite->picture() == "resultbg_success.png");
    });
}

TEST_F(MemoryPairs, RetryClicksOnlyWhileEffectsAreOn) {
    start(2);
    for (const bool effects : {false, true}) {
        GameUtil::isEffectOpen = effects;
        findAllPairs();
        wait(1s);
        // This reading also clears the log, so the count after the retry holds nothing but its
        // click.
        EXPECT_THAT(sounds(), Contains("game583_add_point.mp3"));
        tapPicture("btn_retry.png");
        EXPECT_EQ(sounds().size(), effects ? 1u : 0u);
        // The number of stops is a running total over both passes: 0 after the first, 1 after the
        // second.
        EXPECT_EQ(audio.effectStops, effects ? 1 : 0);
        settle();
        EXPECT_EQ(count(cardBack), 6);
    }
}

TEST_F(MemoryPairs, Screens) {
    start(1);
    snapshot("memory_pairs_start");
    start(15);
    const auto seen = lookAtAll();
    for (const char* face : {"game583_1_2.png", "game583_1_3.png"})
        attempt(seen.at(face)[0], seen.at(face)[1]);
    for (const char* face : {"game583_1_1.png", "game583_1_4.png"}) tap(seen.at(face)[0]->position());
    wait(0.35s);
    snapshot("memory_pairs_play");
    start(3);
    findAllPairs();
    wait(2s);
    snapshot("memory_pairs_result");
}

}  // namespace
}  // namespace memory_pairs
