/*
 * Turns a map's tile id into a coin with endlessly looping pictures: ids 27, 28 and 29 pick a
 * treasure by its place in the table, and all others give the plain coin.
 */
#include "games/action/coin_maze/coin.h"

#include "ui/effects.h"

namespace coin_maze {
namespace {

constexpr CoinType plainCoin{1, 10, 10, {30, 30}, 0.8f};

constexpr unsigned firstTreasureId = 27;
// Coins keep a reference to their row, so the rows must outlive them, as these constants do.
constexpr CoinType treasures[]{
    {2, 30, 10, {30, 30}, 0.8f}, {3, 50, 3, {40, 40}, 0.6f}, {4, 100, 8, {32, 26}, 0.9f}};

std::string picturesOf(const CoinType& type) {
    return ui::numbered("game603_eat", type.number, "_");
}

}  // namespace

Game603Eat::Game603Eat(const CoinType& type) : Piece(ui::numbered(picturesOf(type), 1)), type_(type) {
    runAnim();
}

void Game603Eat::runAnim() {
    ui::animateForever(*this, ui::frames(picturesOf(type_), type_.frames), 0.2s);
}

std::shared_ptr<Game603Eat> Game603Eat::createtEat(unsigned tileId) {
    const bool isTreasure = tileId >= firstTreasureId && tileId < firstTreasureId + std::size(treasures);
    return std::make_shared<Game603Eat>(isTreasure ? treasures[tileId - firstTreasureId] : plainCoin);
}

}  // namespace coin_maze
