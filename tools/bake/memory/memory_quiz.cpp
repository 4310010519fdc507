/*
 * Turns each row of the quiz table into one level: a composed scene, three questions about it and
 * a picture of it. Within a row the scene comes first, since the examiner works out the answers
 * from its items, and the same scene is painted later. One examiner serves all rows, so its deck
 * of letters runs on from level to level.
 */
#include "bake/memory/memory_quiz.h"

#include <fmt/format.h>

#include "bake/art/render.h"
#include "bake/memory/examiner.h"

namespace bake {
namespace {

constexpr size_t kLevels = 40;
constexpr int kQuestionsPerLevel = 3;

void addQuestion(Strings& strings, const memory::Question& question, int level, int number, const Row& row) {
    const auto key = [&](const std::string& part) {
        return fmt::format("game599_{}_{}_{}", part, level, number);
    };
    strings.add(key("ask"), question.text, row);
    for (int letter = 0; letter < memory::kAnswerCount; ++letter) {
        strings.add(key(fmt::format("answer{}", "ABCD"[letter])), question.answers[letter], row);
    }
    // Stored from 1, while the question counts from 0: answer B has index 1 and is written as 2.
    strings.add(key("right"), question.right + 1, row);
}

}  // namespace

void addMemoryQuiz(Plan& plan, Strings& strings) {
    const fs::path art = plan.sources() / "art";
    const fs::path folder = art / "memory_quiz";
    const memory::Catalogue catalogue = memory::readCatalogue(plan);
    Studio studio(art);
    memory::Examiner examiner(catalogue);
    Distinct backdrops;
    Distinct questions;
    // A row has five cells: the backdrop, its things and the three questions.
    readContent(
        plan, "memory_quiz.tsv", {2 + kQuestionsPerLevel, kLevels, kLevels}, [&](const Row& row, int level) {
            backdrops.add(row.cells[0], row);
            const memory::Scene scene =
                memory::compose(memory::readBackdrop(studio, folder, row.cells[0]), row.cells[1], catalogue);
            for (int number = 1; number <= kQuestionsPerLevel; ++number) {
                // The questions start in the third cell, so number 1 reads cells[2].
                const memory::Question question = examiner.ask(row.cells[1 + number], scene);
                // Compares the sentences as the player reads them, without brackets, across all
                // levels.
                questions.add(question.text, row);
                addQuestion(strings, question, level, number, row);
            }
            addPicture(plan, fmt::format("game599_{}.jpg", level), row.where, [&] {
                return Drawing{memory::paint(scene, catalogue, studio, folder), memory::kSceneSize};
            });
        });
}

}  // namespace bake
