/*
 * Runs actions on nodes of a test stage, lets time pass with wait, and checks where the nodes end
 * up. The tests are about the edges: exact end values, two moves at once, callbacks that stop or
 * remove what is running, and repeats that take no time.
 */
#include "engine/scene/progress_timer.h"
#include "stage.h"

namespace engine {
namespace {

using Actions = StageTest;

TEST_F(Actions, RunOnHiddenNodesAndLandExactly) {
    Node& node = add<Node>({0, 0});
    node.setVisible(false);
    node.setScale({0.7f, 0.3f});
    node.run(act::sequence({act::rotateBy(0.31s, 180), act::rotateBy(0.31s, -180)}));
    // At 0.3 s the first half of this has just ended, so the turn is read at exactly 180.
    node.run(act::sequence({act::turnBy(0.3s, 180), act::turnBy(0.3s, -180)}));
    node.run(act::repeatForever(act::scaleByAndBack(0.6s, 1.1f)));
    node.run(act::blink(1s, 2));
    wait(0.3s);
    EXPECT_EQ(node.turn(), 180);
    EXPECT_TRUE(node.isVisible());
    // Makes 120 s in all, which is 200 times 0.6 s, so the endless scaling is read at the end of a
    // round and the scale is back where it began.
    wait(119.7s);
    EXPECT_EQ(node.rotation(), 0);
    EXPECT_EQ(node.turn(), 0);
    EXPECT_NEAR(node.scale().x, 0.7f, 1e-6);
    EXPECT_FALSE(node.isVisible()) << "a blink ends with the visibility it found";
}

TEST_F(Actions, TheLatestMoveDecidesWhereANodeEnds) {
    Node& node = add<Node>({0, 0});
    bool firstEnded = false;
    node.run(act::sequence({act::moveTo(2s, {100, 0}), act::call([&] { firstEnded = true; })}));
    wait(0.5s);
    node.run(act::moveTo(0.5s, {7.3f, 55}));
    // Ends at 2 s, when the first move is over too. The second ended at 1 s, yet its target holds,
    // while the first sequence still goes on to its callback.
    wait(1.5s);
    EXPECT_EQ(node.position(), (Vec2{7.3f, 55}));
    EXPECT_TRUE(firstEnded);
}

TEST_F(Actions, ACallbackMayStopItsSequenceStartOthersOrRemoveItsNode) {
    std::vector<std::string> calls;
    const auto note = [&](const char* name) {
        return act::call([&calls, name] { calls.emplace_back(name); });
    };

    Node& restarting = add<Node>({});
    restarting.run(act::sequence({act::call([&] {
                                      restarting.stopAllActions();
                                      restarting.run(note("restarted"));
                                  }),
                                  note("after a stop")}));

    Node& remover = add<Node>({});
    Node& victim = add<Node>({});
    remover.run(act::sequence({act::call([&] {
                                   victim.removeFromParent();
                                   remover.removeFromParent();
                               }),
                               note("after a removal")}));
    // Started after the remover's sequence, which takes this node away first, so the note must
    // stay out of the calls.
    victim.run(note("on a removed node"));

    Node& leaving = add<Node>({});
    // A weak pointer does not keep the node alive, so it can show that the node is freed once its
    // sequence, which removes it twice, is done.
    const auto watch = leaving.weak_from_this();
    leaving.run(
        act::sequence({act::removeSelf(), act::call([&] { leaving.removeFromParent(); }), note("alive")}));

    wait(1s);
    EXPECT_THAT(calls, ElementsAre("alive", "restarted"));
    EXPECT_TRUE(watch.expired());
}

TEST_F(Actions, AnAnimationGoesRoundInTimeOrKeepsItsLastFrame) {
    const std::vector frames{plainFrame(1, 1), plainFrame(2, 2), plainFrame(3, 3)};
    auto& kept = add<Sprite>({}, plainFrame(9, 9));
    auto& looping = add<Sprite>({}, plainFrame(9, 9));
    kept.run(act::animate(frames, 0.2s));
    looping.run(act::repeatForever(act::animate(frames, 0.2s)));
    // Frames of 0.2 s are read just as each gives way: the second at 0.2 s, the third at 0.4 s,
    // the first again at 0.6 s. The animation that is not repeated ends at 0.6 s and stays on
    // width 3.
    for (const float width : {2.f, 3.f, 1.f, 2.f}) {
        wait(0.2s);
        EXPECT_EQ(looping.size().width, width);
    }
    EXPECT_EQ(kept.size().width, 3);
}

TEST_F(Actions, ARepeatThatTakesNoTimeDoesNotHang) {
    int rounds = 0;
    // A round uses up no time, so repeating until the frame's time is spent would never return.
    stage->run(act::repeatForever(act::call([&] { ++rounds; })));
    wait(0.1s);
    EXPECT_GE(rounds, 4);
}

}  // namespace
}  // namespace engine
