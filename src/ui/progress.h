#pragma once

#include <string>

namespace ui {

/// The levels of one game, and how far the player has come in them.
struct Levels {
    int game = 0;
    int count = 0;
    int perPage = 0;

    std::string progressKey() const { return "finishGateId_game" + std::to_string(game); }
    /// The highest level won. Whatever is stored, it lies between 0 and `count`.
    int finished() const;
    /// Never lowers what is stored.
    void recordWin(int level) const;

    int pageOf(int level) const { return (level - 1) / perPage + 1; }
    /// The page of the level after `level`; the last page when there is none.
    int pageAfter(int level) const { return pageOf(level < count ? level + 1 : count); }
};

/// A stored number, read as the nearest one that makes sense. What is stored is left alone.
int storedWithin(const std::string& key, int fallback, int lowest, int highest);
/// A game's stored points: not negative, and with room left to gain more.
int storedPoints(const std::string& key, int fallback);

}  // namespace ui
