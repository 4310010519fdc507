/*
 * Plays fruit links through the screen, from the opening banner to the result. The fixture
 * rebuilds a Board from the fruit sprites with look, searches it with bestChain, and draws the
 * chosen chain with trace, which leaves the finger down so that a test can decide when to lift it.
 * Scores are foretold by running eliminate on a copy of that Board. This works only while the
 * fruits stand still, so the helpers wait for the fall before they look again.
 */
#include "engine/scene/progress_timer.h"
#include "games/puzzle/fruit_links/scene.h"
#include "support/app_test.h"

namespace fruit_links {
namespace {

using Chain = std::vector<int>;

constexpr const char* bubble = "game23_qipao.png";

ui::Vec2 cellPlace(int cell) {
    // Both count from 1, so cell 1 lies at (60, 60) and one cell further is another 60.
    return ui::design({60.f * float(columnOf(cell)), 60.f * float(rowOf(cell))});
}

/// Calls `visit` with the chains that go on from this one. Like a person, it tires after a few.
void explore(const Board& board, Chain& chain, int& patience,
             const std::function<void(const Chain&)>& visit) {
    if (chain.size() > 1) visit(chain);
    const int last = chain.back();
    // Touching cells differ by at most a row and a column, 7 + 1 = 8, so no neighbour lies outside
    // this range.
    for (int next = std::max(1, last - 8); next <= std::min(cellCount, last + 8); ++next) {
        if (board.at(next).type != board.at(last).type || !isNear(last, next)) continue;
        // Patience is spent only on cells that fit and are new to the chain. It is shared by the
        // whole recursion, so a long branch leaves less for the others.
        if (std::ranges::count(chain, next) > 0 || --patience < 0) continue;
        chain.push_back(next);
        explore(board, chain, patience, visit);
        // Takes the cell off again, so the caller finds its chain unchanged.
        chain.pop_back();
    }
}

/// The chain that `rate` likes best; empty when it rates none above 0.
Chain bestChain(const Board& board, const std::function<int(const Chain&)>& rate) {
    Chain best;
    int bestRating = 0;
    for (int cell = 1; cell <= cellCount; ++cell) {
        Chain chain{cell};
        // Renewed for each starting cell, or the first cells would use it up for the rest of the
        // board.
        int patience = 12;
        explore(board, chain, patience, [&](const Chain& found) {
            if (const int rating = rate(found); rating > bestRating) {
                // Has to be a copy, because explore goes on changing the chain that it hands out.
                best = found;
                bestRating = rating;
            }
        });
    }
    return best;
}

// The board comes by value, so trying a chain leaves the caller's board whole.
int pointsOf(Board board, const Chain& chain) {
    return board.eliminate(chain).points();
}

struct FruitLinks : AppTest {
    void start(int level) {
        open(GameSence23::createScene(level));
        sitThroughIntro();
    }

    void sitThroughIntro() {
        wait(4s);
        // The first five levels show a tip after the banner and wait for a tap on it.
        if (GameSence23::id <= 5) tapPicture("game23_tishi_" + std::to_string(GameSence23::id) + ".png");
        sounds();
    }

    /// The fruits that stand on their cells, read from their pictures.
    Board look() const {
        // In the order of Feature, as the index of the ending becomes the feature:
        // "game23_obj_3_h.png" is type 3 with feature 2.
        const std::vector<std::string> endings{".png", "_q.png", "_h.png", "_s.png", "_hs.png", "_z.png"};
        const std::size_t typeAt = std::size("game23_obj_") - 1;
        // Cell 1 is one step from the origin both ways, so its place is also the distance between
        // cells.
        const ui::Vec2 pitch = cellPlace(1);
        Board board;
        for (const auto* fruit : nodes<Game23Fruit>()) {
            const ui::Vec2 place = fruit->position();
            // A fruit in the second row and third column gives (2 - 1) * 7 + 3 = 10.
            const int cell =
                int(std::lround(place.y / pitch.y - 1) * columns + std::lround(place.x / pitch.x));
            // Skips fruits above the board and those still falling; their cells stay empty on the
            // board returned.
            if (cell > cellCount || (place - cellPlace(cell)).length() > 0.01f) continue;
            const auto ending = std::ranges::find(endings, fruit->picture().substr(typeAt + 1));
            board.put(cell, {fruit->picture()[typeAt] - '0', Feature(ending - endings.begin())});
        }
        return board;
    }

    Chain richestChain() const {
        const Board board = look();
        return bestChain(board, [&](const Chain& chain) { return pointsOf(board, chain); });
    }

    /// One that sets off no special fruit.
    Chain plainChain(int length) const {
        const Board board = look();
        return bestChain(board, [&](const Chain& chain) {
            // The rating is only true or false, so the first chain that fits is kept. If none
            // does, the chain is empty, and its use with at(0) throws.
            return std::ssize(chain) == length && std::ranges::all_of(chain, [&](int cell) {
                       return board.at(cell).feature == Feature::Plain;
                   });
        });
    }

    /// In straight lines from fruit to fruit, as a finger moves. It stays down.
    void trace(const Chain& chain) {
        press(cellPlace(chain.at(0)));
        for (std::size_t i = 1; i < chain.size(); ++i) {
            const ui::Vec2 from = cellPlace(chain[i - 1]);
            // Six steps of 0.025 s make the 0.15 s that a fruit takes.
            for (int step = 1; step <= 6; ++step) {
                wait(0.025s);
                slideTo(from + (cellPlace(chain[i]) - from) * (float(step) / 6));
            }
        }
    }

    /// At a human pace: a second to look, 0.15 s a fruit, and a wait for the fall.
    void playGreedily() {
        wait(1s);
        // The second spent looking may have ended the level.
        if (shows("resultbg.png")) return;
        trace(richestChain());
        lift();
        wait(0.7s);
    }

    void playToTheEnd() {
        while (!shows("resultbg.png")) playGreedily();
    }

    int points() const { return std::stoi(nodes<engine::Label>().at(2)->text()); }
};

/// Ten levels from the given one.
struct FruitLinksLevels : FruitLinks, testing::WithParamInterface<int> {};

TEST_P(FruitLinksLevels, AGreedyPlayerWinsThemOneAfterAnother) {
    open(GameSence23::createScene(GetParam()));
    // Only the first level is opened directly; the later ones are reached through the start button
    // of the result.
    for (int level = GetParam(); level < GetParam() + 10; ++level) {
        sitThroughIntro();
        // The points needed: 1650 in level 1, 22350 in level 70.
        EXPECT_TRUE(showsText(std::to_string(300 * level + 1350)));
        playToTheEnd();
        ASSERT_EQ(stored<int>("finishGateId_game23"), level) << points() << " points";
        EXPECT_EQ(std::ranges::count(sounds(), "ef_pass.mp3"), 1);
        ASSERT_EQ(shows("btn_start.png"), level < 70);
        if (level == 70) break;
        ++platform.time;
        tapPicture("btn_start.png");
        settle();
    }
}

INSTANTIATE_TEST_SUITE_P(From, FruitLinksLevels, testing::Range(1, 70, 10),
                         testing::PrintToStringParamName());

TEST_F(FruitLinks, PlayBeginsAfterTheBannerAndInTheFirstLevelsAfterTheTip) {
    open(GameSence23::createScene(5));
    wait(3.9s);
    tap({50, 40});
    // Longer than the 180 s of a game, so the clock cannot have been running behind the tip.
    wait(200s);
    EXPECT_THAT(sounds(), IsEmpty());
    EXPECT_FALSE(shows("game23_item_bg.png"));
    tapPicture("game23_tishi_5.png");
    EXPECT_THAT(sounds(), ElementsAre("ef_btn.mp3", "ef_ready_go.mp3"));
    EXPECT_EQ(nodes<Game23Fruit>().size(), 56u);

    open(GameSence23::createScene(40));
    wait(1.3s);
    EXPECT_LT(placeOf("game23_num_4.png").x, placeOf("game23_num_0.png").x);
    EXPECT_LT(placeOf("game23_num_0.png").x, placeOf("game23_gateinfo_guan.png").x);
    wait(2.7s);
    EXPECT_THAT(sounds(), ElementsAre("ef_ready_go.mp3"));
    tapPicture("btn_fallback.png");
    EXPECT_EQ(settle(), Transition::FadeDown);
    EXPECT_EQ(shell::Game23GateSence::curentPageNo, 2);
}

TEST_F(FruitLinks, AChainTakesOnlyFittingNeighboursAndShrinksOnTheWayBack) {
    start(6);
    const Board board = look();
    const Chain chain = plainChain(3);
    press(cellPlace(chain.at(0)));
    // Slides over all the cells that may not follow the first fruit. The chain must still hold one
    // bubble.
    for (int cell = 1; cell <= cellCount; ++cell) {
        if (!isNear(chain[0], cell) || board.at(cell).type != board.at(chain[0]).type)
            slideTo(cellPlace(cell));
    }
    EXPECT_EQ(count(bubble), 1);
    // Two fruits on and two back. With the press that makes three selections and two unselections,
    // and the single fruit left is not enough to earn points when the finger lifts.
    for (const int step : {1, 2, 1, 0}) slideTo(cellPlace(chain[step]));
    lift();
    EXPECT_THAT(sounds(), ElementsAre("ef_selected.mp3", "ef_selected.mp3", "ef_selected.mp3",
                                      "ef_unselected.mp3", "ef_unselected.mp3"));
    EXPECT_EQ(count(bubble), 0);
    EXPECT_EQ(points(), 0);
}

TEST_F(FruitLinks, AChainThatMeetsItselfGoesAtOnce) {
    start(6);
    const Chain chain = plainChain(5);
    trace(chain);
    slideTo(cellPlace(chain[0]));
    // Five fruits at 20 each, credited before the finger is lifted.
    EXPECT_EQ(points(), 100);
    EXPECT_EQ(count("game23_point_add_20.png"), 5);
    EXPECT_TRUE(shows("game23_xiaochu_tishi_1.png"));
    EXPECT_EQ(sounds().back(), "ef_xiaochu.mp3");
    wait(1s);
    // The finger is still down, but its chain is spent: moving on must not begin a new one.
    slideTo(cellPlace(chain[1]));
    lift();
    EXPECT_THAT(sounds(), IsEmpty());
}

TEST_F(FruitLinks, AChainWhoseTouchWasCutOffDoesNotJoinTheNext) {
    start(6);
    trace(plainChain(2));
    application().onEnterBackground();
    // The lift comes while the game is in the background, so the scene has to drop the chain by
    // itself.
    lift();
    application().onEnterForeground();
    tap(cellPlace(cellCount));
    EXPECT_EQ(points(), 0);
    EXPECT_EQ(count(bubble), 0);
}

TEST_F(FruitLinks, FruitAndBubblesKeepToTheirCellsAfterChainsMadeDuringAFall) {
    start(70);
    // Sweeps over the fruits wherever they are just then, ten times in each fall.
    for (int sweep = 0; sweep < 56; ++sweep) {
        // 11 and 56 have no common factor, so the 56 sweeps begin once at each cell.
        const ui::Vec2 first = cellPlace(sweep * 11 % cellCount + 1);
        press(first);
        for (const float x : {-60.f, 0.f, 60.f}) slideTo(first + ui::design({x, -50}));
        lift();
        wait(0.075s);
    }
    // Makes sure that the sweeps did remove chains; without falls the checks below would prove
    // nothing.
    ASSERT_GE(std::ranges::count(sounds(), "ef_xiaochu.mp3"), 10);
    wait(0.7s);
    const Board board = look();
    for (int cell = 1; cell <= cellCount; ++cell) EXPECT_FALSE(board.isEmpty(cell)) << cell;
    EXPECT_EQ(nodes<Game23Fruit>().size(), 56u);

    const int before = points();
    const Chain chain = richestChain();
    trace(chain);
    lift();
    EXPECT_EQ(points() - before, pointsOf(board, chain)) << "the board is what the screen shows";

    // The cell in the top row of a column that has just lost fruit, so what is pressed there is
    // still on its way down.
    const int topCell = cellCount - columns + columnOf(chain[0]);
    press({12.5 * columnOf(topCell), 65});
    wait(0.7s);
    // The row of the bubble, counted in cells. It must be a whole number once the fruit has
    // landed, wherever the finger caught it.
    const float rows = placeOf(bubble).y / cellPlace(1).y;
    EXPECT_NEAR(rows, std::round(rows), 0.001);
}

TEST_F(FruitLinks, TimeRunsOutAndAChainInHandIsWorthNothing) {
    start(6);
    wait(179s);
    trace(plainChain(2));
    EXPECT_FALSE(shows("resultbg.png"));
    // The time ends at 180 s and the result comes a second later, with the chain still in hand.
    // Lifting after that must not score, and the two bubbles stay.
    wait(2s);
    lift();
    EXPECT_EQ(std::ranges::count(sounds(), "ef_clock.mp3"), 10);
    EXPECT_TRUE(shows("resultbg_fail.png"));
    EXPECT_EQ(count(bubble), 2);
    EXPECT_EQ(points(), 0);
    EXPECT_EQ(stored<int>("finishGateId_game23"), 0);
    tapPicture("btn_fallback.png");
    EXPECT_FALSE(settle());
}

TEST_F(FruitLinks, AChainInTheSecondAfterZeroStillWinsAndIsTheLast) {
    start(1);
    while (points() + pointsOf(look(), richestChain()) < 1650) playGreedily();
    // One chain short of the 1650 points that level 1 asks for. It is drawn now but held until the
    // clock has run out.
    trace(richestChain());
    ASSERT_TRUE(waitUntil([&] { return nodes<engine::ProgressTimer>().at(0)->percentage() == 0; }, 180s));
    wait(0.1s);
    lift();
    wait(0.7s);
    sounds();
    // Still within the second after zero, but the late chain has been played, so another touch
    // must do nothing.
    tap(cellPlace(1));
    EXPECT_THAT(sounds(), IsEmpty());
    // 0.1 + 0.7 + 0.2 s complete the second after which the result appears.
    wait(0.2s);
    EXPECT_TRUE(shows("resultbg_success.png"));
    EXPECT_EQ(stored<int>("finishGateId_game23"), 1);
}

TEST_F(FruitLinks, Screens) {
    for (int level = 1; level <= 5; ++level) {
        open(GameSence23::createScene(level));
        wait(4s);
        snapshot("fruit_links_tip_" + std::to_string(level));
    }
    open(GameSence23::createScene(70));
    wait(2s);
    snapshot("fruit_links_banner");
    wait(2s);
    while (points() < 10'000 && !shows("resultbg.png")) playGreedily();
    wait(1s);
    trace(richestChain());
    snapshot("fruit_links_chain");
    lift();
    wait(0.5s);
    snapshot("fruit_links_score");
    start(1);
    playToTheEnd();
    wait(1s);
    snapshot("fruit_links_result");
}

}  // namespace
}  // namespace fruit_links
