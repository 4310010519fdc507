#pragma once

#include "games/word/spelling/board.h"

namespace word_quiz {

inline constexpr int askCount = 30;
inline constexpr int longestAnswer = 3;

/// The right answers that pass a level.
constexpr int needRightAskNum(int level) {
    return 2 * level + 12;
}

struct Question {
    std::string text;
    spelling::Board board;
};

/// From the strings table; both numbers count from 1. A question whose answer has no usable length
/// gets no cells, and can only run out of time.
Question questionOf(int level, int askNo);

}  // namespace word_quiz
