#pragma once

#include "games/kit/timed_screen.h"

namespace picture_swap {

/// A picture is shown whole, then cut up and shuffled. Two taps swap two pieces; the level is won when
/// the picture is whole again.
class GameSence14 : public kit::PlayScene<GameSence14, shell::Game14GateSence, kit::TimedScreen> {
public:
    static constexpr int columns = 4;
    static constexpr int rows = 6;
    /// The number of pieces.
    static constexpr int suiPianNum = columns * rows;

    bool init() override;

private:
    struct Piece {
        ui::Sprite* sprite = nullptr;
        /// Where it belongs.
        ui::Vec2 slot;
    };

    void onPlayTouch(ui::Vec2 point) override;
    std::string levelPicture() const;
    void startGame();
    void initObjData(const ui::Sprite& board);
    void addMoveSprite(const engine::Rect& cut, ui::Vec2 point, ui::Vec2 slot);
    void tapPiece(ui::Sprite& piece);
    void moveTo(ui::Sprite& piece, ui::Vec2 point);
    void moveToCallback();
    bool isGameWin() const;

    ui::Sprite* previewBack_ = nullptr;
    ui::Sprite* preview_ = nullptr;
    ui::Sprite* startButton_ = nullptr;
    /// Row by row from the top left of the picture. Empty until the start.
    std::vector<Piece> pieces_;
    ui::Sprite* selectedPiece_ = nullptr;
    int piecesMoving_ = 0;
};

}  // namespace picture_swap
