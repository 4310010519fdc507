/*
 * Builds a question from numbered entries of the strings table: its text, its right characters and
 * the candidates to pick from.
 */
#include "games/word/word_quiz/questions.h"

#include <fmt/format.h>

#include "engine/resource/configuration.h"

namespace word_quiz {
namespace {

spelling::Fonts fontsOf(std::string_view kind, int configId, int count) {
    spelling::Fonts fonts;
    for (int i = 1; i <= count; ++i)
        fonts.push_back(engine::strings().text(fmt::format("game408_{}_{}_{}", kind, configId, i)));
    return fonts;
}

}  // namespace

Question questionOf(int level, int askNo) {
    // Each level has 30 consecutive ids: level 2, question 5 gives 30 * 1 + 5 = 35.
    const int configId = askCount * (level - 1) + askNo;
    const int fontNum = engine::strings().number(fmt::format("game408_an_{}", configId));
    // Level 1 offers 7 candidates and each further level one more.
    const int gateSelectAnswerNum = level + 6;
    return {engine::strings().text(fmt::format("game408_q_{}", configId)),
            {fontsOf("af", configId, fontNum <= longestAnswer ? fontNum : 0),
             fontsOf("sf", configId, gateSelectAnswerNum), spelling::Board::Supply::Endless}};
}

}  // namespace word_quiz
