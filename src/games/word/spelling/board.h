#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// What the games share in which an answer is spelt by picking its characters.
namespace spelling {

/// Characters, one an entry.
using Fonts = std::vector<std::string>;

inline constexpr int gridSize = 24;

/// Where distractors come from: `fontAt` takes a number from 1 to `size`.
struct Pool {
    int size = 0;
    std::function<std::string(int)> fontAt;
};

/// The candidates of a full grid: the answer's characters among distractors, shuffled.
Fonts initFonts(const Fonts& answer, const Pool& pool);

/// Answer cells and the candidates to fill them with. Both count from 0.
class Board {
public:
    /// Whether a candidate leaves its place when it is picked, or can be picked again.
    enum class Supply { Once, Endless };

    Board(Fonts answer, Fonts candidates, Supply supply = Supply::Once);

    int fontNum() const { return int(answerFonts_.size()); }
    const Fonts& selectFonts() const { return selectFonts_; }
    /// Nothing for an empty cell.
    std::optional<std::string> fontIn(int cell) const;
    bool isAvailable(int candidate) const;

    /// Into the first empty cell. False when there is none, or the candidate is gone.
    bool addOneFontFormSelectToTarget(int candidate);
    /// False for an empty cell.
    bool fontBackToSelectFromTarget(int cell);
    /// Empties the cells and puts in the first `count` right characters among the candidates.
    void reveal(int count);

    bool isAnswerFinish() const { return !getCanUseTargetLabelTag(); }
    bool isAnswerRight() const;

private:
    /// The first empty cell.
    std::optional<int> getCanUseTargetLabelTag() const;

    Fonts answerFonts_;
    Fonts selectFonts_;
    Supply supply_;
    /// For each cell, the candidate that it holds.
    std::vector<std::optional<int>> targetToSelect_;
};

}  // namespace spelling
