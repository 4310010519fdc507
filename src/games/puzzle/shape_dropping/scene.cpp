/*
 * Builds a level from its tile map and plays it piece by piece. showNext offers a piece, the
 * player turns and drags it, and its release brings the next one. After the last piece a countdown
 * runs, and the pile wins if it then stays clear of the target. A piece that meets the boundary
 * loses the level at once. A repeating timer drives the physics until the clock is over.
 */
#include "games/puzzle/shape_dropping/scene.h"

#include "engine/scene/tile_map_node.h"
#include "ui/effects.h"
#include "ui/sound.h"

namespace shape_dropping {
namespace {

constexpr int tileSize = 40;
constexpr const char* emptyPreview = "game24_game_prep_empty.png";
constexpr auto groupOf = kit::groupOf<Group>;

}  // namespace

bool GameSence24::init() {
    addFrame({.seconds = 300, .topBar = {.badgeX = 60}});
    const auto map = kit::LevelMap::open(
        {.prefix = "game24_gate", .tileSize = tileSize, .layers = {"bases", "shapes", "targets"}}, id);
    // Without a map the screen stays open but gets no controls, pieces or physics timer.
    if (!map) {
        refuseLevel();
        return true;
    }
    addControls();
    if (id == 1) {
        blinkAndRemoveSelf("game24_msg_info_1", {46, 40});
        blinkAndRemoveSelf("game24_msg_info_2", {20, 56});
    }
    // The order matters: the map's bodies are put on the stage, and showNext needs both the loaded
    // pieces and the turn button from addControls.
    initPhysics();
    loadTmxObjs(*map);
    showNext();
    every(0.025s, [this] { update4Physics(); });
    return true;
}

void GameSence24::addControls() {
    ui::picture(*this, "game24_game_prepbg.png", {.at = {50, 74}, .z = 2});
    for (int slot = 0; slot < std::ssize(previewSlots_); ++slot)
        previewSlots_[slot] = &ui::picture(*this, emptyPreview, {.at = {90 - 20 * slot, 76.4}, .z = 2});
    turnButton_ = &ui::picture(*this, "game24_game_bth_turn.png", {{8, 65}, ui::Scale::byWidth(0.4f), 2});
    ui::spinForever(*turnButton_);
}

void GameSence24::blinkAndRemoveSelf(const std::string& name, ui::At at) {
    ui::picture(*this, name + ".png", {at, 0.4, 3})
        .run(ui::act::sequence({ui::act::blink(6s, 10), ui::act::removeSelf()}));
}

// Encloses the stage with a floor along the bottom of the screen and walls one screen width beyond
// each side. A piece that slips off the bases therefore ends up at the boundary, where
// BeginContact ends the level.
void GameSence24::initPhysics() {
    const auto addEdge = [this](ui::At from, ui::At to) { stage_.addEdge(from.point, to.point); };
    const ui::Vec2 headroom = ui::design({0, 150});
    addEdge({-100, 0}, {200, 0});
    addEdge(ui::At(-100, 250).point + headroom, ui::At(200, 250).point + headroom);
    addEdge({-100, 0}, {-100, 250});
    addEdge({200, 0}, {200, 250});
    stage_.onBeginContact([this](b2Fixture& a, b2Fixture& b) { BeginContact(a, b); });
}

void GameSence24::loadTmxObjs(const kit::LevelMap& map) {
    auto& tiles = ui::place(*this, std::make_shared<engine::TileMapNode>(map.tiles()),
                            {.at = {0, 0}, .z = -1, .anchor = {0, 0}});
    // The order of the scan becomes the order of play, because addHero appends to pieces_.
    map.scan([&](const kit::LevelMap::Tile& tile) {
        if (tile.layer == "bases") return addRoad(tile.corner);
        // Base tiles stay in the drawn map and only get a body. Shapes and targets become sprites
        // of their own, so their tiles have to go or they would show twice.
        tiles.removeTileAt(std::string(tile.layer), tile.column, tile.row);
        tile.layer == "shapes" ? addHero(tile.gid, tile.corner) : addTarget(tile.corner.y);
    });
}

void GameSence24::addRoad(ui::Vec2 corner) {
    const ui::Vec2 half = ui::Vec2{tileSize, tileSize} / 2;
    // The body is placed by its centre, half a tile from the corner: 20 design units each way.
    // Sizes for the physics go through toMetres.
    kit::addFixture(stage_.addBodyAt(ui::design(corner + half)), kit::box(stage_.toMetres(ui::design(half))),
                    {.friction = 0.5f, .density = 0.5f, .group = int(Group::Base)});
}

void GameSence24::addHero(std::uint32_t gid, ui::Vec2 corner) {
    const Shape shape = shapeOf(gid);
    const ui::Scale scale = shape.kind == Kind::Disc ? ui::Scale::byWidth(pieceScale) : ui::Scale(pieceScale);
    auto& hero = ui::place(*this, Game24Hero::createtHero(gid),
                           {ui::design(corner + shape.size * pieceScale / 2), scale, 1});
    // All pieces exist from the start, but each stays hidden until showNext brings it in.
    hero.setVisible(false);
    hero.setBody(drag_.addPiece(hero, *shape.outline(ui::designScale()), shape.material(ui::designScale())));
    pieces_.push_back(&hero);
}

void GameSence24::addTarget(float y) {
    // Only the height of the tile counts; the picture is centred across the screen.
    targetSprite_ = &ui::picture(*this, "game24_game_target.png",
                                 {.at = ui::design({ui::designSize.width / 2, y + tileSize / 2.f})});
}

void GameSence24::showNext() {
    // currentPiece_ moves on past the piece it hands out, so it already names the first one for
    // the preview.
    activePiece_ = currentPiece_ < pieces_.size() ? pieces_[currentPiece_++] : nullptr;
    // activePiece_ is null from here on, so touches can no longer turn or grab a piece during the
    // countdown.
    if (!activePiece_) return runDjs();
    stage_.placeAt(activePiece_->body(), ui::At(90, 45).point);
    activePiece_->setVisible(true);
    activePiece_->run(ui::act::blink(0.6s, 3));
    updatePerpMap();
    turnButton_->setVisible(true);
}

// With 5 pieces and the first one in play, currentPiece_ is 1 and the slots begin with piece 1.
// Slots beyond the last piece get the empty picture.
void GameSence24::updatePerpMap() {
    std::size_t piece = currentPiece_;
    for (ui::Sprite* slot : previewSlots_) {
        slot->setPicture(piece < pieces_.size()
                             ? "game24_game_prep_" + std::to_string(pieces_[piece++]->gid()) + ".png"
                             : emptyPreview);
    }
}

void GameSence24::runDjs() {
    count_.start(*this, "game24_djsanim_", {.at = {50, 60}, .z = 3}, [this] { runDjsCallback(); });
}

void GameSence24::runDjsCallback() {
    // The time may have run out during the countdown, and the level must not be decided twice.
    if (!clock().isRunning()) return;
    const bool tooHigh = isHeroContactTarget();
    ui::playEffect(tooHigh ? "ef_wrong2.mp3" : "ef_xiaochu.mp3");
    tooHigh ? clock().lose() : clock().win();
}

// Compares the upright boxes around the sprites, so a slanted piece may count as touching although
// its outline does not. A level without a target is never too high.
bool GameSence24::isHeroContactTarget() const {
    return targetSprite_ && std::ranges::any_of(pieces_, [this](const Game24Hero* piece) {
               return piece->boundingBox().intersects(targetSprite_->boundingBox());
           });
}

void GameSence24::BeginContact(const b2Fixture& a, const b2Fixture& b) {
    // Only pieces move, so whatever meets the boundary is one.
    if (!clock().isRunning() || (groupOf(a) != Group::Boundary && groupOf(b) != Group::Boundary)) return;
    // The level is lost here, so a countdown that is under way has nothing left to decide.
    count_.cancel();
    ui::playEffect("ef_pwood.mp3");
    clock().lose();
}

void GameSence24::update4Physics() {
    // The step equals the timer's interval set in init; changing just one of them would make the
    // pieces fall faster or slower. Once the clock is over the pile freezes.
    if (!clock().isOver()) stage_.step(0.025f);
}

void GameSence24::onPlayTouch(ui::Vec2 point) {
    // Not during a drag, so a second finger cannot turn the piece that the first one holds.
    if (!stage_.isDragging() && ui::hits(turnButton_, point)) {
        ui::playEffect("ef_turn.mp3");
        if (activePiece_) activePiece_->turn();
    } else if (activePiece_ && drag_.grab(activePiece_->body(), point)) {
        ui::click();
        // Once grabbed, a piece is not to be turned any more; showNext brings the button back for
        // the next one.
        turnButton_->setVisible(false);
    }
}

void GameSence24::onTouchEnded(ui::Vec2 /*point*/) {
    // release() is false when no piece was held, so lifting a finger after a turn or a miss does
    // not use up a piece.
    if (clock().isOver() || !drag_.release()) return;
    ui::playEffect("ef_release.mp3");
    // A released piece is final: another one becomes active, or none, and onPlayTouch grabs only
    // the active piece.
    showNext();
}

}  // namespace shape_dropping
