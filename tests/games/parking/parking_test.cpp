/*
 * Plays the parking game by dragging cars in its real scene. Each level is solved by the solver
 * and the moves are carried out as drags, while random drags check that cars stay in their lanes
 * and apart. The other tests cover the clock, the back button and levels that do not exist. Cars
 * are addressed by their index in the level, which has to match between the sprites on screen and
 * the solver's data; index 0 is the hero.
 */
#include <random>

#include "games/parking/scene.h"
#include "games/parking/solver.h"
#include "support/app_test.h"

namespace parking {
namespace {

using engine::Vec2;

// The smallest rectangle that holds both. For a car before and after a frame it covers the ground
// between them, so a jump clean through another car is noticed too.
engine::Rect around(const engine::Rect& a, const engine::Rect& b) {
    const Vec2 corner{std::min(a.x, b.x), std::min(a.y, b.y)};
    return {corner.x, corner.y, std::max(a.maxX(), b.maxX()) - corner.x,
            std::max(a.maxY(), b.maxY()) - corner.y};
}

struct Parking : AppTest {
    /// In the order of the level.
    std::vector<engine::Sprite*> cars() const {
        auto sprites = nodes<engine::Sprite>();
        std::erase_if(sprites, [](auto* sprite) { return !sprite->picture().starts_with("game34_car"); });
        return sprites;
    }

    /// Drags a car by so many percent of the window, and lets it catch up before letting go.
    void slide(int car, Vec2 percent) {
        // The drag starts at the car's centre, so the finger's way and the car's are the same
        // length.
        const Vec2 from = cars().at(car)->position();
        press(from);
        slideTo(from + ui::At::percent(percent));
        wait(0.4s);
        lift();
    }

    void playSolution() {
        const auto level = carsOf(GameSence34::id);
        // A level without a solution becomes an empty list, which the assertion catches before
        // back() is called on it.
        auto moves = solve(level).value_or(std::vector<Move>{});
        ASSERT_FALSE(moves.empty()) << "level " << GameSence34::id << " cannot be solved";
        // The exit lies a little beyond the hero's last cell.
        --moves.back().cells;
        for (const auto [car, cells] : moves)
            slide(car,
                  (level[car].axis() == Axis::Vertical ? Vec2{0, -6.8f} : Vec2{11.2f, 0}) * float(cells));
    }
};

struct ParkingLevel : Parking, testing::WithParamInterface<int> {};

TEST_P(ParkingLevel, CanBeWon) {
    const int level = GetParam();
    open(GameSence34::createScene(level));
    playSolution();
    EXPECT_THAT(sounds(), Contains("ef_clear.mp3").Times(1));
    wait(1s);
    EXPECT_EQ(stored<int>("finishGateId_game34"), level);
    EXPECT_TRUE(shows(level == 48 ? "resultbg_finish.png" : "resultbg_success.png"));
}

INSTANTIATE_TEST_SUITE_P(All, ParkingLevel, testing::Range(1, 49), testing::PrintToStringParamName());

TEST_F(Parking, ACarFollowsTheFingerAlongItsLaneAndStaysWhereItIsLetGo) {
    open(GameSence34::createScene(1));
    const Vec2 start = cars()[1]->position();
    // Drags that start where there is no car must not move or sound anything.
    for (const ui::At nothing : {ui::At{55.6, 63.5}, {22, 30}, {15, 30}}) drag(nothing, {80, 50});
    EXPECT_THAT(sounds(), IsEmpty());

    slide(1, {-5, -30});
    EXPECT_THAT(sounds(), ElementsAre("game34_move.mp3"));
    // The hero runs into it, and neither pushes it nor gets by.
    slide(0, {30, 70});
    wait(2s);
    // The drag was slanted, but the car takes just the part along its lane: 5 percent of a window
    // 480 wide is 24 pixels.
    EXPECT_NEAR(cars()[1]->position().x, start.x - 24, 0.5);
    EXPECT_NEAR(cars()[1]->position().y, start.y, 0.1);
    EXPECT_NEAR(cars()[0]->boundingBox().maxY(), cars()[1]->boundingBox().y, 1.5);
    EXPECT_FALSE(shows("resultbg.png"));
}

TEST_F(Parking, NoDragTakesACarThroughAnotherOrOutOfItsLane) {
    // A fixed seed repeats the same drags in each run, so a failure can be reproduced.
    std::mt19937 random(1);
    // Half of the finger's moves are small, and half are flicks far out of the window.
    const auto jerk = [&] {
        const int reach = random() % 2 ? 20 : 900;
        // The cast comes before the subtraction, which would wrap around in unsigned numbers. The
        // result is up to 20 or up to 900 pixels on each axis.
        return Vec2{float(int(random() % 201) - 100), float(int(random() % 201) - 100)} * float(reach) / 100;
    };
    for (int level = 1; level <= 48; ++level) {
        SCOPED_TRACE(level);
        open(GameSence34::createScene(level));
        const auto all = cars();
        std::vector<Vec2> starts;
        starts.reserve(all.size());
        for (const auto* car : all) starts.push_back(car->position());

        // A random drag may happen to win the level, and after that the cars no longer matter.
        for (int grab = 0; grab < 300 && !shows("resultbg.png"); ++grab) {
            const auto held = random() % all.size();
            // Points to the coordinate that must not change: x for a car in a vertical lane, y for
            // the others.
            const auto across = carsOf(level)[held].axis() == Axis::Vertical ? &Vec2::x : &Vec2::y;
            press(all[held]->position());
            for (auto frames = random() % 8; frames > 0; --frames) {
                const engine::Rect before = all[held]->boundingBox();
                slideTo(all[held]->position() + jerk());
                wait(0.025s);
                const engine::Rect way = around(before, all[held]->boundingBox());
                ASSERT_NEAR(all[held]->position().*across, starts[held].*across, 1.5);
                ASSERT_TRUE(way.x > 71 && way.maxX() < 467 && way.y > 95 && way.maxY() < 489);
                for (const auto* other : all) {
                    const engine::Rect shared = way.intersection(other->boundingBox());
                    // Cars that touch along a side may share a strip less than a pixel wide,
                    // however long, so the shorter side of the overlap is what counts.
                    ASSERT_TRUE(other == all[held] || std::min(shared.width, shared.height) < 1);
                }
            }
            lift();
        }
    }
}

TEST_F(Parking, ACarNudgedByACornerFindsItsLaneAgain) {
    open(GameSence34::createScene(1));
    const float lane = cars()[0]->position().x;
    // Just short of a whole cell of 11.2 percent, so a corner of this car reaches into the hero's
    // lane and pushes the hero aside as it passes.
    slide(1, {10.15f, 0});
    slide(0, {0, 30});
    ASSERT_LT(cars()[0]->position().x, lane - 0.1);
    slide(0, {0, -30});
    EXPECT_NEAR(cars()[0]->position().x, lane, 0.01);
}

TEST_F(Parking, RunningOutOfTimeLosesAndFreezesTheCars) {
    open(GameSence34::createScene(1));
    wait(600s);
    const Vec2 start = cars()[1]->position();
    // The car is seized before the loss is shown, to prove that even a finger already holding it
    // can no longer move it.
    press(start);
    wait(1s);
    EXPECT_TRUE(shows("resultbg_fail.png"));
    slideTo({20, 50});
    wait(1s);
    EXPECT_EQ(cars()[1]->position(), start);
    EXPECT_EQ(stored<int>("finishGateId_game34"), 0);
}

TEST_F(Parking, ReachingTheExitBeforeTheLossIsShownStillWins) {
    open(GameSence34::createScene(1));
    wait(600s);
    // The clock is at 0 but the result is not up yet, and in that gap the cars still move.
    ASSERT_TRUE(showsText("0"));
    playSolution();
    wait(1s);
    EXPECT_TRUE(shows("resultbg_success.png"));
}

TEST_F(Parking, TheBackButtonLeadsToThePageOfTheLevelButNotFromBehindTheResult) {
    open(GameSence34::createScene(25));
    tap({90, 77});
    EXPECT_EQ(settle(), Transition::FadeDown);
    EXPECT_TRUE(isOn<shell::Game34GateSence>());
    // Levels 24 and 25 lie on either side of a page break, which fits twelve levels to a page: (25
    // - 1) / 12 + 1 = 3.
    EXPECT_EQ(shell::Game34GateSence::curentPageNo, 3);

    open(GameSence34::createScene(24));
    wait(601s);
    // The result blocks the button on the screen, while the system's back still works.
    tap({90, 77});
    EXPECT_EQ(settle(), std::nullopt);
    back();
    EXPECT_EQ(settle(), Transition::FadeDown);
    EXPECT_EQ(shell::Game34GateSence::curentPageNo, 2);
}

TEST_F(Parking, ALevelThatDoesNotExistHasTheExitAlone) {
    // The numbers next to the range of 1 to 48, on both sides.
    for (const int level : {0, 49}) {
        open(GameSence34::createScene(level));
        EXPECT_TRUE(shows("game34_exit1.png"));
        EXPECT_THAT(cars(), IsEmpty());
    }
}

TEST_F(Parking, Screens) {
    open(GameSence34::createScene(5));
    snapshot("parking_start");
    open(GameSence34::createScene(4));
    slide(8, {-50, 0});
    slide(0, {0, 50});
    snapshot("parking_play");
    open(GameSence34::createScene(7));
    playSolution();
    wait(1s);
    EXPECT_TRUE(shows("resultbg_success.png"));
    snapshot("parking_result");
}

}  // namespace
}  // namespace parking
