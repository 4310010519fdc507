/*
 * Plays the coin maze both on its real levels, with stored solutions, and on small made-up fields
 * that isolate one rule at a time. Fields are described as tiles with a layer, a column, a row and
 * an id; openField adds the hero, and the tests then hold arrows and let simulated time pass.
 * Results are read from pictures, sounds, live nodes and saved progress. Reading the sounds also
 * empties the list, so tests do it beforehand to drop earlier ones.
 */
#include "games/action/coin_maze/scene.h"
#include "games/action/maze_player.h"

namespace coin_maze {
namespace {

using maze::Direction;
using maze::Enemy;
using maze::Game603EnemyButtle;
using maze::Tile;
using shell::Game603GateSence;

struct CoinMaze : maze::MazeTest {
    CoinMaze() : MazeTest(maze::coinMaze, "coin_maze", 603) {}

    static inline const std::vector<std::string> layers{"walls", "heros", "enemys", "eats"};

    /// A field without walls, with the hero at column 4 of row 20.
    void openField(std::vector<Tile> tiles) {
        // The list is taken by value, so adding the hero leaves the caller's tiles alone.
        tiles.push_back({"heros", 4, 20, 10});
        openMap(mapOf(layers, tiles));
    }
};

struct CoinMazeLevel : CoinMaze, testing::WithParamInterface<int> {};
// Range leaves out its end, so this runs levels 1 to 12.
INSTANTIATE_TEST_SUITE_P(All, CoinMazeLevel, testing::Range(1, 13), testing::PrintToStringParamName());

TEST_P(CoinMazeLevel, IsWonEvenByAPlayerWhoIsHalfASecondLate) {
    const int level = GetParam();
    for (const auto lateness : {0.0s, 0.5s}) {
        openLevel(level);
        playSolution(level, lateness);
        wait(1s);
        // Level 12 is the last and has a picture of its own.
        ASSERT_TRUE(shows(level == 12 ? "game603_game_finish.png" : "game603_game_success.png"));
        EXPECT_EQ(progress(), level);
    }
    wait(3s);
    settle();
    ASSERT_TRUE(isOn<Game603GateSence>());
    // Winning level 6 already opens the second page of the list.
    EXPECT_EQ(Game603GateSence::curentPageNo, level < 6 ? 1 : 2);
}

TEST_P(CoinMazeLevel, HasASafeStartAndPatrolsThatKeepWalking) {
    openLevel(GetParam());
    expectAQuietStart();
}

TEST_F(CoinMaze, AllSixKindsComeInOneAtATime) {
    expectKindsToComeInOneAtATime(6);
}

TEST_F(CoinMaze, TheHeroWalksUntilItsOwnArrowIsReleasedOrTheEdgeStopsIt) {
    openField({});
    const float start = hero().position().x;
    press(arrow(Direction::Right));
    wait(2s);
    lift();
    wait(1s);
    // About 105 pixels in two seconds of holding. The second after the lift shows that the hero
    // has really stopped.
    EXPECT_NEAR(hero().position().x - start, 105, 2);

    // The finger leaves the screen over the other arrow, so the right arrow never gets its release
    // and the hero walks on until the edge at 462 stops it, 10.7 short because of its own size.
    drag(arrow(Direction::Right), arrow(Direction::Left));
    wait(10s);
    EXPECT_NEAR(hero().position().x, 462 - 10.7, 1);
}

TEST_F(CoinMaze, TreasuresAddUpUntilTheTargetIsReached) {
    std::vector<Tile> row;
    for (const unsigned id : {99, 27, 28, 29, 29, 29, 29})
        row.push_back({"eats", 7 + 3 * int(row.size()), 20, id});
    // Coins stand at columns 7, 10, 13 and so on to 25. The ids count 10 for 99, 30 for 27, 50 for
    // 28 and 100 for 29, which gives the sums below.
    openField(row);
    press(arrow(Direction::Right));
    for (const char* sum : {"10", "40", "90", "190", "290"})
        ASSERT_TRUE(waitUntil([&] { return showsText(sum); }, 2s)) << sum;
    EXPECT_TRUE(shows("game603_point_add_100.png"));
    ASSERT_TRUE(waitUntil([&] { return shows("game603_point_enough.png"); }, 2s));
    wait(1s);
    // The sixth coin reaches the target, so the seventh is left lying.
    EXPECT_EQ(nodes<Game603Eat>().size(), 1U) << "the winner stops, though its arrow is held";
    EXPECT_EQ(progress(), 2);
}

TEST_F(CoinMaze, EveryKindOfMonsterKillsAndTheListComesBackByItself) {
    // The first is walked into; the others come, or shoot, by themselves.
    const Tile monsters[]{{"enemys", 7, 20, 11}, {"enemys", 9, 20, 13}, {"enemys", 9, 20, 15},
                          {"enemys", 9, 20, 17}, {"enemys", 4, 15, 19}, {"enemys", 4, 25, 22}};
    for (const Tile& monster : monsters) {
        SCOPED_TRACE(monster.id);
        openField({monster});
        if (monster.id == 11) press(arrow(Direction::Right));
        // Drops the sounds made so far, so that only those of the death are compared.
        sounds();
        ASSERT_TRUE(waitUntil([&] { return shows("game603_game_fail.png"); }, 8s));
        EXPECT_THAT(sounds(), ElementsAre("game603_ef_die.mp3", "game603_game_fail.mp3"));
        EXPECT_FALSE(hero().isVisible());
        lift();
        tapPicture("btn_fallback.png");
        wait(2.9s);
        // The tap on the button must not bring on the change of scene. It comes by itself, about
        // three seconds after the loss.
        EXPECT_FALSE(settle());
        wait(0.2s);
        EXPECT_EQ(settle(), Transition::SplitColumns);
        EXPECT_EQ(progress(), 0);
    }
}

TEST_F(CoinMaze, TheUnseenClockRunsOut) {
    openField({});
    wait(5999s);
    // Nearly 6000 seconds bring nine ticks and no other sound; the next second loses the game.
    EXPECT_EQ(sounds(), std::vector<std::string>(9, "game603_ef_clock.mp3"));
    wait(1s);
    EXPECT_TRUE(shows("game603_game_fail.png"));
    back();
    EXPECT_EQ(settle(), Transition::FadeDown);
}

TEST_F(CoinMaze, AShotPassesMonstersAndCoinsAndEndsAtTheEdge) {
    openField({{"enemys", 10, 30, 14}, {"enemys", 14, 30, 11}, {"eats", 18, 30, 27}});
    wait(5.9s);
    // The shooter holds its fire for at least the first 5.9 seconds.
    EXPECT_THAT(nodes<Game603EnemyButtle>(), IsEmpty());
    ASSERT_TRUE(waitUntil([&] { return shows("game603_fog_1.png"); }, 4s));
    // The puff marks where the shot ended. Near the right edge means it flew past the monster at
    // column 14 and the coin at column 18.
    EXPECT_NEAR(placeOf("game603_fog_1.png").x, 462 - 7, 5);
    EXPECT_THAT(nodes<Game603EnemyButtle>(), IsEmpty());
    EXPECT_EQ(nodes<Game603Eat>().size(), 1U);
}

TEST_F(CoinMaze, APatrolTurnsAtTheEdgeButNotAtACoin) {
    openField({{"enemys", 24, 30, 16}, {"eats", 27, 30, 27}});
    const Enemy& patrol = *nodes<Enemy>().back();
    ASSERT_TRUE(waitUntil([&] { return patrol.dir() == Direction::Left; }, 5s));
    // The coin at column 27 lies on the way to the edge, so turning at it would leave the patrol
    // short of 451.
    EXPECT_NEAR(patrol.position().x, 451, 2);
    EXPECT_THAT(patrol.picture(), HasSubstr("enemy3_left"));
}

TEST_F(CoinMaze, OfTwoPatrolsThatMeetOnlyOneTurns) {
    openField({{"enemys", 14, 30, 16}, {"enemys", 20, 30, 15}});
    wait(2s);
    // They start towards each other. If both turned, or neither did, they would still face
    // opposite ways.
    EXPECT_EQ(nodes<Enemy>().front()->dir(), nodes<Enemy>().back()->dir());
}

TEST_F(CoinMaze, BadMapsAreRefusedAndUnknownMonstersSkipped) {
    // In order: no map at all, no layer of coins, no hero, and two heroes.
    const std::optional<std::string> maps[]{
        std::nullopt,
        mapOf({"walls", "heros", "enemys"}, {{"heros", 4, 20}}),
        mapOf(layers, {}),
        mapOf(layers, {{"heros", 4, 20}, {"heros", 9, 20}}),
    };
    for (const auto& map : maps) expectRefusal(map, {20, 5});

    // Ids 10 and 23 lie just outside the monsters' range. The last is 11 with the top bit set,
    // which must not be taken for a plain 11.
    openField({{"enemys", 9, 20, 10}, {"enemys", 12, 20, 23}, {"enemys", 15, 20, 0x8000'000B}});
    EXPECT_THAT(nodes<Enemy>(), IsEmpty());
    EXPECT_TRUE(hero().isPlaying());
}

TEST_F(CoinMaze, Screens) {
    snapshotEveryLevel();
    // Marks the coins as eaten directly, which wins without walking the maze.
    for (Game603Eat* coin : nodes<Game603Eat>()) coin->isEaten = true;
    wait(3s);
    snapshot("coin_maze_all_won");

    openLevel(1);
    playSolution(1);
    ASSERT_TRUE(shows("game603_point_enough.png"));
    snapshot("coin_maze_enough");
    wait(3s);
    snapshot("coin_maze_won");

    openLevel(7);
    // Standing on a monster loses at once, with no need to wait for one to come.
    putHeroAt(nodes<Enemy>().at(0)->position());
    wait(3s);
    ASSERT_TRUE(shows("game603_game_fail.png"));
    snapshot("coin_maze_lost");
}

}  // namespace
}  // namespace coin_maze
