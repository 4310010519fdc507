/*
 * Tests the grid and cells shared by spelling games without a scene: how initFonts() fills 24
 * places around an answer, and how a Board moves characters and reveals part of the answer.
 */
#include <gmock/gmock.h>

#include "games/word/spelling/board.h"

namespace spelling {
namespace {

TEST(SpellingGrid, DistractorsAreRedrawnUntilTheyAreNotInTheAnswerAndThenAllIsShuffled) {
    const Fonts answer{"1", "2"};
    // The same seed is set again before the call, so both sides draw the same numbers. A rejected
    // draw uses one up too, so the sequence fits only if the draws are made in this order.
    std::srand(7);
    Fonts expected = answer;
    while (expected.size() < 24) {
        if (const int key = std::rand() % 5 + 1; key > 2) expected.push_back(std::to_string(key));
    }
    for (std::string& font : expected) std::swap(font, expected[std::rand() % 24]);

    std::srand(7);
    EXPECT_EQ(initFonts(answer, {5, [](int key) { return std::to_string(key); }}), expected);
}

TEST(SpellingGrid, APoolOfNothingButTheAnswerStillFillsIt) {
    // Redrawing until something new comes up would never end here, so the search has to give up
    // and accept the answer's own character.
    EXPECT_EQ(initFonts({"一"}, {560, [](int) { return "一"; }}), Fonts(24, "一"));
}

TEST(SpellingBoard, AHelpReplacesWhatWasPlacedAndGivesARepeatedCharacterTwoCells) {
    Board board({"一", "心", "一", "意"}, {"山", "一", "一", "意", "心"});
    board.addOneFontFormSelectToTarget(0);
    board.addOneFontFormSelectToTarget(3);
    // 山 and 意 go back to the candidates, and the two 一 take cells 0 and 2, each from a candidate
    // of its own. 心 then fills the gap at cell 1 and 意 the last cell.
    board.reveal(2);
    EXPECT_EQ(board.fontIn(0), "一");
    EXPECT_EQ(board.fontIn(1), std::nullopt);
    EXPECT_EQ(board.fontIn(2), "一");
    EXPECT_TRUE(board.addOneFontFormSelectToTarget(4));
    EXPECT_TRUE(board.addOneFontFormSelectToTarget(3));
    EXPECT_TRUE(board.isAnswerRight());
}

}  // namespace
}  // namespace spelling
