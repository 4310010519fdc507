/*
 * Builds a sliding board from static bodies and makes just the touched car dynamic while it is
 * held. Touches steer the stage's drag joint along the car's axis, a repeating timer steps the
 * world, and contact between hero and exit reports the win to the clock.
 */
#include "games/parking/scene.h"

#include "ui/effects.h"
#include "ui/sound.h"

namespace parking {
namespace {

constexpr engine::Seconds stepTime = 0.03s;

// Two grid steps make a cell, 11.2 percent wide and 6.8 high. Key 85 is column 7, row 7, and lands
// at 55.6, 36.6; column 7 is also the exit's.
ui::At placeOf(GridPoint point) {
    return {16.4 + 5.6 * point.column, 60.4 - 3.4 * point.row};
}

}  // namespace

bool GameSence34::init() {
    addFrame(
        {.topBar = {.z = 0, .stripScale = 1.05, .barY = 93, .levelX = 28, .badgeX = 72, .back = {90, 77}}});
    initPhysics();
    initGateInfo(id);
    every(stepTime, [this] { update4Physics(); });
    return true;
}

void GameSence34::initPhysics() {
    const auto addWall = [this](ui::At from, ui::At to) { stage_.addEdge(from.point, to.point); };
    // The cells span 16.4 to 94.8 across and 12.8 to 60.4 up, so the walls leave a little slack on
    // each side.
    addWall({0, 12}, {100, 12});
    addWall({0, 61}, {100, 61});
    addWall({15, 100}, {15, 0});
    addWall({97, 100}, {97, 0});
    stage_.onBeginContact([this](b2Fixture& a, b2Fixture& b) { BeginContact(a.GetBody(), b.GetBody()); });
}

void GameSence34::initGateInfo(int level) {
    addExit();
    for (const Car& car : carsOf(level)) addCar(car);
}

void GameSence34::addExit() {
    ui::Sprite& sprite = ui::picture(*this, "game34_exit1.png", {.at = {55.6, 63.5}});
    ui::animateForever(sprite, ui::frames("game34_exit", 4), 0.25s);
    // It reaches just through the top wall, where the hero can touch it.
    exit_ = &addBody(sprite, {0.3f, 0.5f});
}

void GameSence34::addCar(const Car& car) {
    ui::Sprite& sprite =
        ui::picture(*this, ui::numbered("game34_car", car.type), {.at = placeOf(car.centre())});
    const float halfLength = float(car.length()) / 2;
    b2Body& body = addBody(
        sprite, car.axis() == Axis::Vertical ? ui::Vec2{0.5f, halfLength} : ui::Vec2{halfLength, 0.5f});
    cars_.push_back({car.axis(), sprite.position(), &body});
    if (car.isHero()) hero_ = &body;
}

b2Body& GameSence34::addBody(ui::Sprite& sprite, ui::Vec2 halfExtents) {
    b2Body& body = stage_.addBody(sprite, b2_staticBody);
    body.SetFixedRotation(true);
    // The stage keeps 50 pixels to the metre whatever the window, so the extents are scaled here
    // to match the sprites.
    const auto [across, up] = ui::design(halfExtents);
    kit::addFixture(body, kit::box({across, up}), {.friction = 1, .density = 0.5f});
    return body;
}

void GameSence34::onPlayTouch(ui::Vec2 point) {
    const auto car =
        std::ranges::find_if(cars_, [&](const ParkedCar& car) { return stage_.holds(*car.body, point); });
    if (car == cars_.end()) return;
    ui::playEffect("game34_move.mp3");
    dragAxis_ = car->axis;
    // Scraping past a corner nudges a car sideways. Pulling it back to its lane keeps that from adding up.
    dragLine_ = point + car->start - stage_.toPixels(car->body->GetPosition());
    stage_.grab(*car->body, point);
}

void GameSence34::onTouchMoved(ui::Vec2 point) {
    // Only the coordinate along the lane follows the finger. If a vertical car that started at x
    // 300 has slipped to 303 and is touched at 310, the line is at 307, which brings its centre
    // back to 300.
    stage_.dragTo(dragAxis_ == Axis::Vertical ? ui::Vec2{dragLine_.x, point.y}
                                              : ui::Vec2{point.x, dragLine_.y});
}

void GameSence34::onTouchEnded(ui::Vec2 /*point*/) {
    // Static again, the car stands as an obstacle for the next one dragged.
    if (b2Body* car = stage_.release()) car->SetType(b2_staticBody);
}

void GameSence34::BeginContact(const b2Body* a, const b2Body* b) {
    // The pair may come in either order. Box2D makes no contact between two static bodies, so this
    // needs the hero to be held.
    if ((a == hero_ && b == exit_) || (a == exit_ && b == hero_)) {
        ui::playEffect("ef_clear.mp3");
        clock().winAfterAll();
    }
}

void GameSence34::update4Physics() {
    if (!clock().isOver()) stage_.step(float(stepTime.count()));
}

}  // namespace parking
