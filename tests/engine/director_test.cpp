/*
 * Checks how one scene gives way to another, how timers follow the time, and how touches reach a
 * stage. A change of scene is asked for with a function that makes the new one, and the fixture
 * keeps each stage so made, in order, so that tests can look at it before, during and after the
 * change. Waits are chosen to end just before or exactly at the moment a transition is over.
 */
#include "stage.h"

namespace engine {
namespace {

struct SceneChange : StageTest {
    std::vector<std::shared_ptr<Stage>> made;

    // The director is told which node asks, so it can tell a request of the outgoing scene from
    // one of the incoming scene.
    void ask(const Node& asker, Transition transition = Transition::Fade) {
        director().replaceScene(asker, transition, [this] {
            return std::make_shared<Scene>(made.emplace_back(std::make_shared<Stage>()));
        });
    }
};

TEST_F(SceneChange, TakesEffectBetweenFramesWithInputOffAndBothScenesRunning) {
    ask(*stage);
    EXPECT_EQ(screen<Stage>(), stage.get());
    int oldTicks = 0;
    int newTicks = 0;
    stage->every(0.25s, [&] { ++oldTicks; });
    // The new stage is made already, though the screen still shows the old one.
    made[0]->every(0.25s, [&] { ++newTicks; });

    tap({50, 50});
    // Ends just short of the fade's 1 s, so the key and the press come while input is off. The
    // press is lifted only at 2 s, well after input is on again.
    wait(0.975s);
    back();
    press({50, 50});
    wait(1.025s);
    lift();
    EXPECT_THAT(stage->events, IsEmpty());
    EXPECT_THAT(made[0]->events, IsEmpty()) << "a touch that began too early stays ignored";
    // Four ticks of 0.25 s make the 1 s until the old scene goes. The new one runs from the start
    // and has 8 after 2 s.
    EXPECT_EQ(oldTicks, 4);
    EXPECT_EQ(newTicks, 8);
    EXPECT_EQ(stage->parent(), nullptr) << "the old scene is freed";
    tap({50, 50});
    EXPECT_THAT(made[0]->events, ElementsAre("began", "ended"));
}

TEST_F(SceneChange, TheOutgoingSceneIsNotHeardAndTheIncomingOneWaits) {
    ask(*stage);
    // The stage is on its way out since the first request, so this one and the one halfway through
    // are dropped.
    ask(*stage);
    wait(0.5s);
    ask(*stage);
    // The incoming scene may ask, but its request waits until the fade ends at 1 s. At 0.975 s
    // only one stage has been made.
    ask(*made[0], Transition::FlipX);
    wait(0.475s);
    EXPECT_EQ(made.size(), 1u) << "a scene is not even made before its time";
    wait(0.025s);
    EXPECT_EQ(settle(), Transition::FlipX);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(screen<Stage>(), made[1].get());
}

TEST_F(SceneChange, EachTransitionLooksLikeItsName) {
    struct Probe {
        int x;
        int y;
        Color color;
    };
    // The probes are read when `after` has passed. A fade goes through black at 0.5 s, so at 0.25
    // s red is down to half, 128, and at 0.75 s blue is up to half.
    struct Case {
        Transition transition;
        Seconds after;
        std::vector<Probe> probes;
    };
    // From a red scene to a blue one.
    const Case cases[]{
        {Transition::Fade, 0.25s, {{240, 400, {128, 0, 0}}}},
        {Transition::Fade, 0.75s, {{240, 400, {0, 0, 128}}}},
        {Transition::FadeDown, 0.5s, {{240, 770, blue}, {240, 30, red}}},
        {Transition::FlipX, 0.4s, {{240, 400, red}, {100, 400, black}, {240, 700, red}}},
        {Transition::SlideInLeft, 0.3s, {{50, 400, blue}, {430, 400, red}}},
        {Transition::SlideInRight, 0.3s, {{50, 400, red}, {430, 400, blue}}},
        {Transition::SplitColumns,
         0.25s,
         {{80, 100, red}, {240, 100, black}, {240, 700, red}, {400, 700, black}}},
        {Transition::RotoZoom, 0.65s, {{240, 400, blue}, {20, 20, black}}},
    };
    const auto sceneOf = [](std::uint32_t color) {
        auto layer = std::make_shared<Stage>();
        layer->addChild(std::make_shared<Sprite>(plainFrame(480, 800, color))).setPosition({240, 400});
        return std::make_shared<Scene>(layer);
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(int(each.transition));
        open(sceneOf(0xFFFF0000));
        director().replaceScene(*screen<Stage>(), each.transition, [&] { return sceneOf(0xFF0000FF); });
        wait(each.after);
        for (const auto& [x, y, color] : each.probes) EXPECT_EQ(colorAt(x, y), color) << x << "," << y;
        settle();
        // A point near the corner, which shows blue only once the new scene fills the screen.
        EXPECT_EQ(colorAt(2, 2), blue);
    }
}

using Time = StageTest;

TEST_F(Time, TimersCarryTheirRemainderButDoNotRaceAfterAStallOrTheBackground) {
    int steps = 0;
    const auto timer = stage->every(0.03s, [&] { ++steps; });
    wait(3s);
    EXPECT_EQ(steps, 100);

    application().onEnterBackground();
    // Time in the background does not count, so none of these 10 s reach the timer.
    wait(10s);
    application().onEnterForeground();
    EXPECT_EQ(steps, 100);

    layer().step(60s);
    // Only 8 steps more, where 60 s would hold 2000 of 0.03 s: one long frame counts for a small
    // part of its length.
    EXPECT_EQ(steps, 108);
    stage->stopAllActions();
    wait(0.3s);
    EXPECT_EQ(steps, 118) << "a timer is no action";
    Node::stopTimer(timer);
    wait(1s);
    EXPECT_EQ(steps, 118);
}

using Touches = StageTest;

TEST_F(Touches, ASecondFingerIsIgnoredAndLosingTheFocusEndsTheFirst) {
    Input& input = layer().input;
    input.touchBegan({10, 10}, 1);
    input.touchBegan({99, 99}, 2);
    input.touchMoved({20, 30}, 1);
    input.touchMoved({98, 98}, 2);
    input.touchEnded({98, 98}, 2);
    // Ends the first touch where it last was, at 20, 30. The finger's own end at 50, 50 then finds
    // no touch and changes nothing.
    input.releaseTouch();
    input.touchEnded({50, 50}, 1);
    EXPECT_THAT(stage->events, ElementsAre("began", "moved", "ended"));
    EXPECT_EQ(stage->lastPoint, (Vec2{20, 30}));
}

}  // namespace
}  // namespace engine
