/*
 * Checks the tables of four quizzes and enters their rows in the strings table. Each function
 * reads through readContent(), whose row number starts at 1 and serves as question number or
 * level. Answers that are shown character by character get one numbered key per character, so the
 * order of rows decides the keys.
 */
#include "bake/content/quizzes.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "bake/core/text.h"

namespace bake {
namespace {

constexpr int kQuestionsPerLevel = 30;
constexpr int kIdiomLength = 4;

/// Adds the characters under `prefix` followed by a number that counts up from `first`.
void addCharacters(Strings& strings, const std::string& prefix, int first,
                   const std::vector<std::string>& cells, const Row& row) {
    // Four cells from 5 on get the numbers 5 to 8.
    for (const auto& cell : cells) strings.add(prefix + std::to_string(first++), cell, row);
}

/// A candidate can be tapped again, so one serves for a character that the answer repeats.
void expectSpellable(const std::vector<std::string>& answer, const std::vector<std::string>& candidates,
                     const Row& row) {
    std::set<std::string> offered;
    for (const auto& candidate : candidates) {
        row.expect(offered.insert(candidate).second, "the candidate " + candidate + " is there twice");
    }
    for (const auto& character : answer) {
        row.expect(offered.contains(character), "there is no candidate for " + character + " of the answer");
    }
}

// Over 70 levels this makes 3 + 4 * 6 + 65 * 9 = 612 idioms.
size_t idiomsOnLevel(int level) {
    if (level == 1) return 3;
    return level <= 5 ? 6 : 9;
}

}  // namespace

void addWordQuiz(Plan& plan, Strings& strings) {
    Distinct questions;
    std::map<std::pair<int, long>, int> startsByLevelAndPlace;
    readContent(plan, "word_quiz.tsv", {3, 240, 240}, [&](const Row& row, int n) {
        // Rows 1 to 30 are level 1 and row 31 starts level 2, so 240 rows make 8 levels.
        const int level = (n - 1) / kQuestionsPerLevel + 1;
        const auto answer = cellCharacters(row.cells[1], 1, 3, row);
        // The choice grows with the level, from 7 candidates on level 1 to 14 on level 8.
        const auto candidates = cellCharacters(row.cells[2], level + 6, level + 6, row);
        expectSpellable(answer, candidates, row);
        questions.add(row.cells[0], row);
        // expectSpellable() has to run first: it checks that this character is among the
        // candidates, so that the search finds a real place.
        const long place = std::ranges::find(candidates, answer.front()) - candidates.begin();
        // Up to 15 of a level's 30 answers may start at the same place; the sixteenth is refused,
        // so that tapping one fixed place does not pay.
        row.expect(++startsByLevelAndPlace[{level, place}] <= kQuestionsPerLevel / 2,
                   fmt::format("most answers of level {} start at candidate {}", level, place + 1));

        strings.add(fmt::format("game408_q_{}", n), row.cells[0], row);
        strings.add(fmt::format("game408_an_{}", n), static_cast<int>(answer.size()), row);
        addCharacters(strings, fmt::format("game408_af_{}_", n), 1, answer, row);
        addCharacters(strings, fmt::format("game408_sf_{}_", n), 1, candidates, row);
    });
}

void addRiddles(Plan& plan, Strings& strings) {
    Distinct riddles;
    readContent(plan, "riddles.tsv", {3, 210, 210}, [&](const Row& row, int level) {
        riddles.add(row.cells[0], row);
        // Called for its check alone, that the answer has 1 to 5 characters; the answer is stored
        // whole.
        cellCharacters(row.cells[1], 1, 5, row);
        strings.add(fmt::format("game598_ask_{}", level), row.cells[0], row);
        strings.add(fmt::format("game598_answer_{}", level), row.cells[1], row);
        strings.add(fmt::format("game598_des_{}", level), row.cells[2], row);
    });
}

void addIdioms(Plan& plan, Strings& strings) {
    Distinct allIdioms;
    // Runs on from row to row, because levels differ in size: level 1 takes keys 1 to 12 and level
    // 2 begins at 13.
    int nextKey = 1;
    readContent(plan, "idioms.tsv", {1, 70, 70}, [&](const Row& row, int level) {
        const auto idioms = words(row.cells[0]);
        row.expect(
            idioms.size() == idiomsOnLevel(level),
            fmt::format("level {} takes {} idioms, not {}", level, idiomsOnLevel(level), idioms.size()));
        std::map<std::string, std::string> idiomOfCharacter;
        for (const auto& idiom : idioms) {
            const auto cells = cellCharacters(idiom, kIdiomLength, kIdiomLength, row);
            allIdioms.add(idiom, row);
            for (const auto& cell : cells) {
                // emplace() leaves the first owner in place, so a character repeated within one
                // idiom passes, while one shared by two idioms of the level does not.
                const auto& owner = idiomOfCharacter.emplace(cell, idiom).first->second;
                row.expect(owner == idiom, fmt::format("{} and {} share {}", owner, idiom, cell));
            }
            addCharacters(strings, "game55_", nextKey, cells, row);
            nextKey += kIdiomLength;
        }
    });
}

void addPictureIdioms(Plan& plan, Strings& strings) {
    Distinct idioms;
    readContent(plan, "picture_idioms.tsv", {3, 560, 560}, [&](const Row& row, int level) {
        idioms.add(row.cells[0], row);
        // One idiom to a level lets the key follow from the row number: level 3 has 9 to 12.
        addCharacters(strings, "game596_font_", (level - 1) * kIdiomLength + 1,
                      cellCharacters(row.cells[0], kIdiomLength, kIdiomLength, row), row);
    });
}

}  // namespace bake
