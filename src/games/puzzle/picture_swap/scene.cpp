/*
 * Shows the whole picture until the start button is tapped, then cuts it into pieces and lays them
 * out in random order. Each piece remembers the slot it belongs to, while its sprite's position
 * tells where it is now. Taps select and swap pieces, and each finished move checks whether all of
 * them lie in their slots.
 */
#include "games/puzzle/picture_swap/scene.h"

#include <utility>

#include "ui/effects.h"
#include "ui/random.h"
#include "ui/sound.h"

namespace picture_swap {
namespace {

namespace act = engine::act;

constexpr const char* framePicture = "game14_picbgback.png";

/// The column and the row of the piece with this index, counted from the top left.
ui::Vec2 gridPlaceOf(int index) {
    // Index 5 with 4 columns gives column 1, row 1.
    const auto [row, column] = std::div(index, GameSence14::columns);
    return {float(column), float(row)};
}

/// These are the slots of a board picture of 400 by 600; with any other, no level could be won.
std::vector<ui::Vec2> startingPoints() {
    std::vector<ui::Vec2> points(GameSence14::suiPianNum);
    for (int index = 0; index < GameSence14::suiPianNum; ++index)
        points[index] = ui::design(ui::Vec2{90, 570} + gridPlaceOf(index) * ui::Vec2{100, -100});
    return points;
}

// Compares each axis on its own. Points computed in two ways need not agree exactly, and 10 units
// are far less than the 100 between neighbouring places.
bool isNear(ui::Vec2 a, ui::Vec2 b) {
    const ui::Vec2 tolerance = ui::design({10, 10});
    return std::abs(a.x - b.x) <= tolerance.x && std::abs(a.y - b.y) <= tolerance.y;
}

}  // namespace

bool GameSence14::init() {
    addFrame({});
    // Looking at the preview costs no time; startGame lets the clock count.
    clock().setCounting(false);
    previewBack_ = &ui::picture(*this, framePicture, {{50, 48}, 0.72});
    preview_ = &ui::picture(*this, levelPicture(), {{50, 48}, 0.7});
    startButton_ = &ui::picture(*this, "game14_game_start.png", {{50, 10}, 0.85});
    return true;
}

std::string GameSence14::levelPicture() const {
    return ui::numbered("game14_", level().number, ".jpg");
}

void GameSence14::onPlayTouch(ui::Vec2 point) {
    // The button is only hidden after the start, so without the test for visibility a touch on its
    // place could start the game again.
    if (startButton_->isVisible() && ui::hits(startButton_, point)) {
        ui::click();
        return startGame();
    }
    // Finds nothing before the start, as pieces_ is still empty.
    for (const Piece& piece : pieces_) {
        if (ui::hits(piece.sprite, point)) return tapPiece(*piece.sprite);
    }
}

void GameSence14::startGame() {
    ui::picture(*this, framePicture, {{50, 40}, 1.02, -1});
    const ui::Sprite& board = ui::picture(*this, "game14_picbg.png", {{50, 40}, 1, -1});
    for (ui::Sprite* shown : {previewBack_, preview_, startButton_}) shown->setVisible(false);
    clock().setCounting(true);
    // The board sprite has to be in place by now, since its box determines the slots.
    initObjData(board);
}

void GameSence14::initObjData(const ui::Sprite& board) {
    std::vector<ui::Vec2> points = startingPoints();
    seedRandom();
    // Only the starting points are shuffled. Cuts and slots keep the order of the index, so each
    // piece still knows its true place.
    ui::shuffleForward(points);

    const engine::Rect box = board.boundingBox();
    const ui::Vec2 cutSize{board.size().width / columns, board.size().height / rows};
    for (int index = 0; index < suiPianNum; ++index) {
        const ui::Vec2 place = gridPlaceOf(index);
        // The cut is measured from the top left of the picture, but the slot from the top of the
        // box downwards in screen coordinates. In a box of 400 by 600, piece 5 has its centre 150
        // from the left and 150 below the top.
        const ui::Vec2 corner = place * cutSize;
        const ui::Vec2 slot{box.x + (place.x + 0.5f) * box.width / columns,
                            box.maxY() - (place.y + 0.5f) * box.height / rows};
        addMoveSprite({corner.x, corner.y, cutSize.x, cutSize.y}, points[index], slot);
    }
}

void GameSence14::addMoveSprite(const engine::Rect& cut, ui::Vec2 point, ui::Vec2 slot) {
    auto sprite = std::make_shared<ui::Sprite>(engine::SpriteFrame::cut(levelPicture(), cut));
    // The scene takes over the shared pointer, and pieces_ keeps just the address.
    pieces_.push_back({&ui::place(*this, std::move(sprite), {point}), slot});
}

// The first tap selects, the second swaps, and a second tap on the same piece takes the selection
// back. The exchange clears the selection in each case.
void GameSence14::tapPiece(ui::Sprite& piece) {
    ui::playEffect("ef_gamebtn.mp3");
    if (ui::Sprite* picked = std::exchange(selectedPiece_, nullptr)) {
        picked->stopAllActions();
        // Blinking may be stopped while the piece is invisible.
        picked->setVisible(true);
        if (picked == &piece) return;
        moveTo(*picked, piece.position());
        // Relies on the move above not having begun yet: picked must still report its old place,
        // which is where the other piece goes.
        moveTo(piece, picked->position());
    } else if (piecesMoving_ == 0) {
        selectedPiece_ = &piece;
        ui::blinkForever(piece);
    } else {
        ui::playEffect(ui::refusalSound);
    }
}

void GameSence14::moveTo(ui::Sprite& piece, ui::Vec2 point) {
    ++piecesMoving_;
    piece.run(act::sequence({act::moveTo(1s, point), act::call([this] { moveToCallback(); })}));
}

// Comes once for each moved piece, so twice for a swap. The check of the clock keeps a swap that
// ends after the level is over from winning it.
void GameSence14::moveToCallback() {
    --piecesMoving_;
    if (!isGameWin() || !clock().isRunning()) return;
    ui::playEffect("ef_win.mp3");
    clock().win();
}

bool GameSence14::isGameWin() const {
    // Positions alone decide, not the pictures on the pieces.
    return std::ranges::all_of(
        pieces_, [](const Piece& piece) { return isNear(piece.sprite->position(), piece.slot); });
}

}  // namespace picture_swap
