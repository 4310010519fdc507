/*
 * Builds a level from its layout and field, then moves the balls with Box2D in fixed steps while a
 * drag slides the barriers. Walls and barriers are static bodies and balls are dynamic ones; each
 * is tied to a sprite, whose place in the window serves both the drags and the win test.
 * update4Physics() steps the stage and at intervals asks whether all balls are home, while
 * onSecond() pushes balls that have become slow along one axis.
 */
#include "games/puzzle/colour_zones/scene.h"

#include "ui/effects.h"
#include "ui/random.h"
#include "ui/sound.h"

// Sizes and speeds are in metres as they are in a window of the design size; `ui::design` stretches them.
namespace colour_zones {
namespace {

constexpr engine::Seconds stepTime = 0.03s;
// The win is tested once in 10 * 0.03 = 0.3 s, not at each step.
constexpr int stepsPerWinTest = 10;

// Indexed by WallKind minus 1, as barrierSizes is by BarrierKind, so the order must follow the
// enums. These are full widths and heights.
constexpr ui::Vec2 wallSizes[]{{16, 0.5f},       {0.5f, 24},       {0.333f, 10.5f},
                               {7.667f, 0.333f}, {0.333f, 6.667f}, {0.333f, 7}};
constexpr ui::Vec2 barrierSizes[]{{16, 0.333f}, {0.333f, 26.667f}};

constexpr float ballRadius = 0.6667f;
/// The members of a negative group pass through one another.
constexpr kit::Material ballMaterial{.friction = 0, .restitution = 1, .density = 1, .group = -1};

constexpr int secondsPerKick = 10;
constexpr float slowSpeed = 2;
constexpr float kickSpeed = 5;

b2Vec2 stretched(ui::Vec2 metres) {
    const auto [x, y] = ui::design(metres);
    return {x, y};
}

// Gives window coordinates, the units of touches and of ui::At, not Box2D's metres.
ui::Vec2 placeOf(b2Body& body) {
    return kit::PhysicsStage::nodeOf(body)->position();
}

b2Vec2 startVelocity() {
    // With draws from 0 to 4, each part is 4 to 8 before its sign is drawn, so a ball starts
    // faster than slowSpeed on both axes.
    ui::Vec2 velocity{float(ui::randomBelow(5) + 4), float(ui::randomBelow(5) + 4)};
    if (ui::randomBelow(2) == 0) velocity.x = -velocity.x;
    if (ui::randomBelow(2) == 0) velocity.y = -velocity.y;
    return stretched(velocity);
}

/// A ball that flies nearly along a barrier would hardly ever come to its gap.
void kickIfSlow(b2Body& ball) {
    const b2Vec2 slow = stretched({slowSpeed, slowSpeed});
    const b2Vec2 kick = stretched({kickSpeed, kickSpeed});
    b2Vec2 velocity = ball.GetLinearVelocity();
    // At design size, (1.5, 6) becomes (6.5, 6) and (-1, 6) becomes (-6, 6): the push keeps the
    // direction, and 0 counts as positive. Only one axis is pushed in a call, x before y.
    if (std::abs(velocity.x) < slow.x) {
        velocity.x += velocity.x >= 0 ? kick.x : -kick.x;
    } else if (std::abs(velocity.y) < slow.y) {
        velocity.y += velocity.y >= 0 ? kick.y : -kick.y;
    }
    ball.SetLinearVelocity(velocity);
}

}  // namespace

bool GameSence35::init() {
    addFrame({.topBar = {.stripScale = {1, 1.07}}});
    addWall(WallKind::Side, {0, 36});
    addWall(WallKind::Side, {100, 36});
    addWall(WallKind::Floor, {50, 0});
    addWall(WallKind::Floor, {50, 81});
    initGateInfo(id);
    every(stepTime, [this] { update4Physics(); });
    return true;
}

void GameSence35::initGateInfo(int level) {
    const Layout& layout = layoutOf(level);
    makeWallSence(layout.field);
    for (const BallStart& ball : layout.balls) addBall(ball.colour, {ball.x, ball.y});
}

void GameSence35::makeWallSence(int field) {
    const auto& [zones, walls, barriers] = fieldOf(field);
    for (const Zone& zone : zones) addColorBg(zone);
    for (const Wall& wall : walls) addWall(wall.kind, {wall.x, wall.y});
    for (const auto [kind, line] : barriers) {
        const bool horizontal = kind == BarrierKind::Horizontal;
        // The centres lie evenly about 50, so the gap starts in the middle: -10 and 110 across,
        // 106 and -6 upright.
        addMoveWall(kind, horizontal ? ui::At{-10, line} : ui::At{line, 106});
        addMoveWall(kind, horizontal ? ui::At{110, line} : ui::At{line, -6});
    }
}

void GameSence35::addColorBg(const Zone& zone) {
    const std::string picture = ui::numbered("game35_color_", int(zone.colour));
    zones_.push_back({zone.colour, &ui::picture(*this, picture, {{zone.x, zone.y}, {zone.fx, zone.fy}})});
}

void GameSence35::addWall(WallKind kind, ui::At at) {
    addSolid(ui::numbered("game35_wall_", int(kind)), at, wallSizes[int(kind) - 1]);
}

void GameSence35::addMoveWall(BarrierKind kind, ui::At at) {
    barrierBodies_.push_back(
        {kind, &addSolid(ui::numbered("game35_movewall_", int(kind)), at, barrierSizes[int(kind) - 1])});
}

b2Body& GameSence35::addSolid(const std::string& picture, ui::At at, ui::Vec2 metres) {
    b2Body& body = stage_.addBody(ui::picture(*this, picture, {.at = at, .z = 2}), b2_staticBody);
    // Halved because Box2D measures a box from its centre to its sides.
    kit::addFixture(body, kit::box(stretched(metres / 2)), {.friction = 0, .density = 1});
    return body;
}

void GameSence35::addBall(Colour colour, ui::At at) {
    ui::Sprite& sprite =
        ui::picture(*this, ui::numbered("game35_ball_", int(colour)), {at, ui::Scale::byWidth(1), 1});
    b2Body& body = stage_.addBody(sprite, b2_dynamicBody);
    body.SetBullet(true);
    // Scaled by x alone, so that the ball stays a disc when the window is stretched unevenly.
    kit::addFixture(body, kit::disc(ballRadius * ui::designScale().x), ballMaterial);
    body.SetLinearVelocity(startVelocity());
    balls_.push_back({colour, &body});
}

void GameSence35::onTouchMoved(ui::Vec2 point) {
    if (clock().isOver()) return;
    // The drag since the last event; onPlayTouch() sets the first point, so a new touch does not
    // make the barriers jump.
    const ui::Vec2 by = point - std::exchange(lastTouch_, point);
    // Asked before any barrier has moved, so that the two of a pair stay together.
    const bool across = maySlide(BarrierKind::Horizontal, by);
    const bool upOrDown = maySlide(BarrierKind::Vertical, by);
    for (const auto [kind, body] : barrierBodies_) {
        const bool horizontal = kind == BarrierKind::Horizontal;
        if (!(horizontal ? across : upOrDown)) return;
        // Moves a barrier only along its own length, so it stays on the border between its zones.
        stage_.placeAt(*body, placeOf(*body) + (horizontal ? ui::Vec2{by.x, 0} : ui::Vec2{0, by.y}));
    }
}

bool GameSence35::maySlide(BarrierKind kind, ui::Vec2 by) const {
    // A horizontal pair starts at -10 and 110, so it can slide about 40 percent either way. The
    // place is tested before the move, so a barrier may pass its limit by one drag event; after
    // that only the way back is open.
    const ui::Vec2 lowest = ui::At::percent({-50, -50});
    const ui::Vec2 highest = ui::At::percent({150, 130});
    const auto axis = kind == BarrierKind::Horizontal ? &ui::Vec2::x : &ui::Vec2::y;
    return std::ranges::none_of(barrierBodies_, [&](const Barrier& barrier) {
        const float place = placeOf(*barrier.body).*axis;
        return barrier.kind == kind &&
               ((by.*axis < 0 && place < lowest.*axis) || (by.*axis > 0 && place > highest.*axis));
    });
}

void GameSence35::onSecond() {
    const int secondsLeft = clock().secondsLeft();
    // Pushes come at 30, 20 and 10 seconds left, for example. 0 needs its own test because it
    // divides by 10 too.
    if (secondsLeft == 0 || secondsLeft % secondsPerKick != 0) return;
    for (const Ball& ball : balls_) kickIfSlow(*ball.body);
}

void GameSence35::update4Physics() {
    if (clock().isOver()) return;
    stage_.step(float(stepTime.count()));
    // The balls already fly while the clock is not yet running, but a win counts only when it is.
    // Steps are counted in both cases, since the increment comes first.
    if (++stepCount_ % stepsPerWinTest != 0 || !clock().isRunning()) return;
    if (std::ranges::all_of(balls_, [this](const Ball& ball) { return isHome(ball); })) {
        ui::playEffect("ef_clear.mp3");
        clock().win();
    }
}

bool GameSence35::isHome(const Ball& ball) const {
    // Only the ball's centre counts, so one lying across a border belongs to the side its centre
    // is on. A field may have several zones of one colour, and any of them will do.
    return std::ranges::any_of(zones_, [&](const ShownZone& zone) {
        return zone.colour == ball.colour && ui::hits(zone.sprite, placeOf(*ball.body));
    });
}

}  // namespace colour_zones
