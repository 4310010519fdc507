/*
 * Plays the colour zones levels through the screen and checks how barriers and balls move. Player
 * looks at the sprites once a frame, estimates where the balls will meet the barriers, and answers
 * with the place where the finger should take the gaps. ColourZones::play feeds these places to
 * the touch until the game reports a clear. The other tests move the finger by fixed or random
 * steps and compare sprite positions before and after.
 */
#include <random>

#include "games/puzzle/colour_zones/scene.h"
#include "support/app_test.h"

namespace colour_zones {
namespace {

using engine::Sprite;
using engine::Vec2;

/// Plays by what is on the screen: it opens the way for balls that are astray, wherever that leads
/// them, and shuts in those that are at home.
class Player {
public:
    Player(const Field& field, std::vector<Sprite*> zones, const std::vector<Sprite*>& balls)
        : field_(field), zones_(std::move(zones)) {
        // The step starts at zero, so a ball does not count in worthOf until it has been seen to
        // move.
        for (const Sprite* ball : balls) balls_.push_back({ball, ball->position()});
    }

    /// Where the middle of the gaps should be in the next frame.
    Vec2 gap() {
        for (Watched& ball : balls_) {
            const Vec2 place = ball.sprite->position();
            // A frame may pass without the balls moving. The last step is kept then, as a step of
            // zero would hide the ball from worthOf.
            if (place != ball.place) ball = {ball.sprite, place, place - ball.place};
        }
        // The gap in a horizontal barrier moves along x, and balls reach the barrier along y; for
        // a vertical one it is the other way round.
        steer(BarrierKind::Horizontal, &Vec2::x, &Vec2::y, 89);
        steer(BarrierKind::Vertical, &Vec2::y, &Vec2::x, 73);
        return gap_;
    }

private:
    using Axis = float Vec2::*;

    struct Watched {
        const Sprite* sprite;
        Vec2 place;
        Vec2 step;
    };

    bool isHome(const Watched& ball) const {
        // The fifth character from the end, the one just before ".png".
        const auto colourOf = [](const Sprite* sprite) { return sprite->picture().rbegin()[4]; };
        return std::ranges::any_of(zones_, [&](const Sprite* zone) {
            return colourOf(zone) == colourOf(ball.sprite) && zone->boundingBox().contains(ball.place);
        });
    }

    /// The sooner a ball comes to a barrier, the more it matters whether it finds the gap there.
    float worthOf(float gap, BarrierKind kind, Axis along, Axis across) const {
        const float ballWidth = ui::design({40, 0}).x;
        float worth = 0;
        for (const BarrierPair& pair : field_.barriers) {
            if (pair.kind != kind) continue;
            for (const Watched& ball : balls_) {
                // Only the component across the barrier is read, so the line can be given for
                // both.
                const float distance = ui::At::percent({pair.line, pair.line}).*across - ball.place.*across;
                const float steps = distance / ball.step.*across;
                // Written as a negation so that a ball at rest is skipped too: dividing by zero
                // gives an infinity or NaN, and NaN fails both comparisons. A ball moving away
                // gives a negative number.
                if (!(steps > 0 && steps < 25)) continue;
                const float miss = std::abs(ball.place.*along + ball.step.*along * steps - gap) / ballWidth;
                // A ball at home is feared from two widths off, while one astray must come within
                // half a width to count as passing. At 5 steps from the barrier a ball astray adds
                // 1 / 8 and one at home takes away 4 / 8, so keeping one ball in outweighs letting
                // three out.
                if (isHome(ball) ? miss < 2 : miss < 0.5f) worth += (isHome(ball) ? -4 : 1) / (steps + 3);
            }
        }
        return worth;
    }

    void steer(BarrierKind kind, Axis along, Axis across, float highest) {
        float best = gap_.*along;
        float bestWorth = worthOf(best, kind, along, across);
        for (int percent = 11; percent <= int(highest); percent += 2) {
            const float place = ui::At{percent, percent}.point.*along;
            // The tiny cost of distance decides between places of equal worth in favour of the
            // nearer one. Staying put costs nothing, so the gap rests when no place is better.
            const float worth = worthOf(place, kind, along, across) - std::abs(place - gap_.*along) * 1e-5f;
            if (worth > bestWorth) std::tie(best, bestWorth) = std::pair{place, worth};
        }
        // A brisk finger: two window widths a second.
        const float reach = ui::design({24, 0}).x;
        // Only part of the way may be covered in one frame; the next call weighs the places afresh
        // from where the gap has got to.
        gap_.*along += std::clamp(best - gap_.*along, -reach, reach);
    }

    const Field& field_;
    std::vector<Sprite*> zones_;
    std::vector<Watched> balls_;
    Vec2 gap_ = ui::At{50, 50}.point;
};

struct ColourZones : AppTest {
    std::vector<Sprite*> sprites(const std::string& prefix) const {
        auto found = nodes<Sprite>();
        // The pointers belong to the open scene, so they have to be fetched again after another
        // one is opened.
        std::erase_if(found, [&](const Sprite* sprite) { return !sprite->picture().starts_with(prefix); });
        return found;
    }

    std::vector<Vec2> places(const std::string& prefix) const {
        std::vector<Vec2> all;
        for (const Sprite* sprite : sprites(prefix)) all.push_back(sprite->position());
        return all;
    }

    /// Each ball's speed along either axis, in metres a second. The median leaves out the bounces.
    std::vector<Vec2> watchSpeeds() {
        auto last = places("game35_ball_");
        std::vector<std::vector<Vec2>> steps(last.size());
        for (int frame = 0; frame < 20; ++frame) {
            wait(0.025s);
            const auto now = places("game35_ball_");
            // Frames in which nothing moved are left out, or their zeros would pull the median
            // down.
            for (std::size_t ball = 0; now != last && ball < now.size(); ++ball)
                steps[ball].push_back(
                    {std::abs(now[ball].x - last[ball].x), std::abs(now[ball].y - last[ball].y)});
            last = now;
        }
        const auto median = [](std::vector<Vec2>& all, float Vec2::*axis) {
            // Sorting by one axis reorders the steps but loses none, so the second median can use
            // the same list.
            std::ranges::sort(all, {}, axis);
            return all.at(all.size() / 2).*axis;
        };
        // Dividing by 30 * 0.03 = 0.9 turns units per step into metres a second: a step of 1.8
        // units is 2 m/s.
        std::vector<Vec2> speeds;
        speeds.reserve(steps.size());
        for (auto& all : steps)
            speeds.push_back(Vec2{median(all, &Vec2::x), median(all, &Vec2::y)} / (30 * 0.03f));
        return speeds;
    }

    /// Until the balls are all at home or the time is up, and then until the result is shown.
    void play() {
        Player player(fieldOf(layoutOf(GameSence35::id).field), sprites("game35_color_"),
                      sprites("game35_ball_"));
        press({50, 50});
        // The condition does the playing as well: whenever it is checked, it first moves the
        // finger and then listens for the clear.
        waitUntil(
            [&] {
                slideTo(player.gap());
                return std::ranges::count(sounds(), "ef_clear.mp3") > 0;
            },
            600s);
        lift();
        wait(1s);
    }
};

struct ColourZonesLevel : ColourZones, testing::WithParamInterface<int> {};

TEST_P(ColourZonesLevel, CanBeWon) {
    const int level = GetParam();
    open(GameSence35::createScene(level));
    play();
    EXPECT_EQ(stored<int>("finishGateId_game35"), level);
    EXPECT_TRUE(shows(level == 63 ? "resultbg_finish.png" : "resultbg_success.png"));
}

INSTANTIATE_TEST_SUITE_P(All, ColourZonesLevel, testing::Range(1, 64), testing::PrintToStringParamName());

TEST_F(ColourZones, BarriersFollowTheFingerUntilTheyHavePassedTheirBounds) {
    open(GameSence35::createScene(14));
    const auto start = places("game35_movewall_");
    press({50, 50});
    // The finger's moves count from its last place, even if the barriers were held there. From (0,
    // 60) to (10, 85) it adds (10, 25), which takes (-45, 5) to (-35, 30).
    const auto expectAfter = [&](ui::At finger, ui::At moved) {
        slideTo(finger);
        const auto now = places("game35_movewall_");
        for (const int barrier : {0, 1, 2, 3}) {
            // The first two barriers follow only the finger's x, the other two only its y.
            const Vec2 expected = moved.point * (barrier < 2 ? Vec2{1, 0} : Vec2{0, 1});
            EXPECT_LT((now.at(barrier) - start[barrier] - expected).length(), 0.01)
                << "barrier " << barrier << ", finger " << finger.point.x << " " << finger.point.y;
        }
    };
    expectAfter({5, 55}, {-45, 5});
    // The horizontal barriers come first, so when they are held, all are.
    expectAfter({0, 60}, {-45, 5});
    expectAfter({10, 85}, {-35, 30});
    // Here only the vertical barriers are held: x goes on from -35 by 80 to 45, while y stays at
    // 30.
    expectAfter({90, 90}, {45, 30});
    expectAfter({95, 90}, {45, 30});
    expectAfter({90, 10}, {40, -50});
    expectAfter({80, 5}, {30, -50});
}

TEST_F(ColourZones, NoJerkOfTheBarriersThrowsABallOutOfTheField) {
    // The fixed seed repeats the same jerks on every run, so a failure can be reproduced.
    std::mt19937 random(1);
    for (int level = 1; level <= 63; ++level) {
        open(GameSence35::createScene(level));
        const auto balls = sprites("game35_ball_");
        press({50, 50});
        for (int jerk = 0; jerk < 500; ++jerk) {
            // Braces evaluate from left to right, so the two draws go to x and y in a fixed order.
            slideTo({random() % 101, random() % 101});
            wait(0.025s * (1 + random() % 4));
            for (const Sprite* ball : balls)
                ASSERT_TRUE((engine::Rect{0, 0, 480, 648}.contains(ball->position()))) << "level " << level;
        }
        lift();
    }
}

TEST_F(ColourZones, EveryTenSecondsASlowAxisIsKicked) {
    open(GameSence35::createScene(63));
    // Sets the rhythm of the rounds. Leaving the drags aside, 0.55 + 8 + 0.9 s and the 0.5 s of
    // the first watch make 9.95 s, so the first kick falls between the two watches.
    wait(0.55s);
    Vec2 kicks;
    for (int round = 0; round < 20; ++round) {
        // The corners of the gaps turn some balls; with the gaps out of the field, none turns.
        wait(8s);
        drag({70, 50}, {15, 50}, 0s);
        wait(0.9s);
        const auto before = watchSpeeds();
        wait(0.05s);
        const auto after = watchSpeeds();
        drag({15, 50}, {70, 50}, 0s);
        for (std::size_t ball = 0; ball < before.size(); ++ball) {
            // An axis below 2 m/s is slow and gets 5 m/s more. If both are slow, only x is kicked;
            // if neither is, the speeds should stay as they were.
            const Vec2 kick = before[ball].x < 2 ? Vec2{5, 0} : Vec2{0, before[ball].y < 2 ? 5.f : 0};
            // A wall swallows up to 1 m/s.
            EXPECT_LT((after[ball] - before[ball] - kick).length(), 1) << "round " << round;
            kicks = kicks + kick;
        }
    }
    EXPECT_TRUE(kicks.x > 0 && kicks.y > 0) << "both axes were tried";
}

TEST_F(ColourZones, RunningOutOfTimeLosesAndFreezesTheField) {
    open(GameSence35::createScene(37));
    // A long last move takes the gap out of the field.
    press({70, 50});
    slideTo({15, 50});
    wait(601s);
    EXPECT_TRUE(shows("resultbg_fail.png"));
    EXPECT_EQ(stored<int>("finishGateId_game35"), 0);
    // The prefix takes in zones, balls and barriers alike, so the later slide must not move any of
    // them.
    const auto frozen = places("game35_");
    slideTo({50, 50});
    wait(1s);
    EXPECT_EQ(places("game35_"), frozen);
}

TEST_F(ColourZones, Screens) {
    for (const int level : {1, 34, 57, 60, 63}) {
        open(GameSence35::createScene(level));
        if (level > 1) drag({50, 50}, {30, 35}, 2s);
        snapshot("colour_zones_level_" + std::to_string(level));
    }
    open(GameSence35::createScene(2));
    play();
    EXPECT_TRUE(shows("resultbg_success.png"));
    snapshot("colour_zones_result");
}

}  // namespace
}  // namespace colour_zones
