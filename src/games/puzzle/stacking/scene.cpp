/*
 * Runs a piling game on a physics stage: init() builds the walls, the floor and the level, and a
 * timer then steps the simulation. Pieces are grabbed, dragged and released one by one, and each
 * release brings on the next. When none is left, a final count starts, and the level is won if it
 * runs out. A contact with the floor loses the game, even during the count.
 */
#include "games/puzzle/stacking/scene.h"

#include "games/puzzle/stacking/levels.h"
#include "ui/effects.h"
#include "ui/sound.h"

namespace stacking {
namespace {

ui::Node& spriteOf(b2Body& body) {
    return *kit::PhysicsStage::nodeOf(body);
}

}  // namespace

bool GameSence13::init() {
    addFrame({.seconds = 600});
    initPhysics();
    addFloorBody();
    initGateInfo(id);
    // Each tick of 0.025 s simulates 0.03 s, so the pile moves 1.2 times as fast as real time.
    every(0.025s, [this] { update4Physics(); });
    return true;
}

void GameSence13::initPhysics() {
    const auto addEdge = [this](ui::At from, ui::At to) { stage_.addEdge(from.point, to.point); };
    addEdge({-20, -15}, {120, -15});
    addEdge({0, 90}, {100, 90});
    addEdge({-20, 100}, {-20, 0});
    addEdge({120, 100}, {120, 0});
    stage_.onBeginContact([this](b2Fixture& a, b2Fixture& b) { BeginContact(a.GetBody(), b.GetBody()); });
}

void GameSence13::addFloorBody() {
    floorBody_ = &stage_.addBody(ui::picture(*this, "game13_floor.png", {.at = {50, -1}}), b2_staticBody);
    const ui::Vec2 half = ui::design({7.5f, 0.2444f});
    kit::addFixture(*floorBody_, kit::box({half.x, half.y}), {.friction = 0.3f});
}

void GameSence13::initGateInfo(int number) {
    const Layout& layout = layoutOf(number);
    for (const auto& [shape, x, y] : layout.platforms) addStaticBody(shape, {x, y});
    for (const int shape : layout.pieces) {
        pieces_.push_back(&addStaticBody(shape, {100, 100}));
        spriteOf(*pieces_.back()).setVisible(false);
    }
    showNext();
}

b2Body& GameSence13::addStaticBody(int number, ui::At at) {
    const Shape& shape = shapeOf(number);
    // outline() takes a disc's radius from the width alone, so its picture is scaled by width too
    // and stays round.
    const ui::Scale scale = shape.kind == Kind::Disc ? ui::Scale::byWidth(1) : ui::Scale(1);
    auto& sprite = ui::picture(*this, ui::numbered("game13_shape_", number), {at, scale});
    return drag_.addPiece(sprite, *shape.outline(ui::designScale()), shape.material());
}

void GameSence13::showNext() {
    activePiece_ = currentPiece_ < pieces_.size() ? pieces_[currentPiece_++] : nullptr;
    if (activePiece_) {
        stage_.placeAt(*activePiece_, ui::At(50, 72).point);
        spriteOf(*activePiece_).setVisible(true);
        spriteOf(*activePiece_).run(ui::act::blink(0.3s, 2));
    } else if (clock().isRunning()) {
        runGameWinDjs();
    }
}

void GameSence13::runGameWinDjs() {
    // The time limit stops here, but the stepping goes on, so the pile can still fall during the
    // count.
    clock().setCounting(false);
    count_.start(*this, "game13_djsanim_", {.at = {50, 70}}, [this] { clock().win(); });
}

void GameSence13::BeginContact(const b2Body* a, const b2Body* b) {
    if (a != floorBody_ && b != floorBody_) return;
    clock().lose();
    count_.cancel();
}

void GameSence13::update4Physics() {
    if (!clock().isOver()) stage_.step(0.03f);
}

void GameSence13::onPlayTouch(ui::Vec2 point) {
    // The blink hides the piece in turns, and it cannot be grabbed while hidden.
    if (activePiece_ && spriteOf(*activePiece_).isVisible() && drag_.grab(*activePiece_, point))
        ui::playEffect("ef_gamebtn.mp3");
}

void GameSence13::onTouchEnded(ui::Vec2 /*point*/) {
    // A touch that held no piece must not bring on the next one.
    if (!drag_.release()) return;
    ui::playEffect("ef_songshou.mp3");
    showNext();
}

}  // namespace stacking
