#pragma once

#include "games/action/maze/sprites.h"

namespace coin_maze {

struct CoinType {
    /// As the names of its pictures have it.
    int number;
    int worth;
    int frames;
    engine::Size picture;
    float scale;
};

/// A coin, or a greater treasure.
class Game603Eat : public maze::Piece {
public:
    explicit Game603Eat(const CoinType& type);

    /// An id that stands for no other type is a plain coin.
    static std::shared_ptr<Game603Eat> createtEat(unsigned tileId);

    const CoinType& type() const { return type_; }
    int getMoney() const { return type_.worth; }

    bool isEaten = false;

private:
    void runAnim();

    const CoinType& type_;
};

}  // namespace coin_maze
