/*
 * Checks when the oven bakes, keeps or removes a file. Each test bakes several times into the same
 * output, because what matters is how a later bake treats the results of an earlier one. Most
 * tests go through pages, which are the simplest thing to bake, and one plans a job by hand to
 * make it fail midway.
 */
#include "workshop.h"

namespace bake {
namespace {

using testing::IsEmpty;
using Oven = Workshop;

TEST_F(Oven, BakesAgainOnlyWhatChangedIsMissingOrWasCutShort) {
    write("pages/html/a.html", "a");
    write("pages/html/b.html", "b");
    const Outcome first = bake();
    ASSERT_THAT(first.problems, IsEmpty());
    EXPECT_EQ(bake().baked, 0);

    write("pages/html/a.html", "changed");
    EXPECT_EQ(bake().baked, 1);
    EXPECT_EQ(readFile(output("html/a.html")), "changed");

    fs::remove(output("html/b.html"));
    EXPECT_EQ(bake().baked, 1);
    // Cutting 7 bytes down to 3 leaves the source unchanged, so the oven has to notice the damage
    // in the output itself.
    fs::resize_file(output("html/a.html"), 3);
    EXPECT_EQ(bake().baked, 1);
    EXPECT_EQ(readFile(output("html/a.html")), "changed");
    // A different baker makes all earlier results stale, so the count equals that of the very
    // first bake.
    EXPECT_EQ(bake("", "another baker").baked, first.baked);
}

TEST_F(Oven, RemovesOnlyItsOwnStaleFilesAndOnlyAfterReadingEverything) {
    write("pages/kept.html", "a");
    write("pages/gone.html", "b");
    bake();
    writeFile(output("foreign.txt"), "c");
    fs::remove(source("pages/gone.html"));

    // Neither a bake limited to one name nor one with an unreadable table knows all the files that
    // are still wanted, so gone.html has to survive both.
    bake("kept");
    write("art/game/pictures.tsv", "half a row");
    bake();
    EXPECT_TRUE(fs::exists(output("gone.html")));

    fs::remove_all(source("art"));
    EXPECT_EQ(bake().removed, 1);
    EXPECT_FALSE(fs::exists(output("gone.html")));
    EXPECT_TRUE(fs::exists(output("foreign.txt")));
}

TEST_F(Oven, AFailedJobKeepsTheOldFileAndFailsAgainNextTime) {
    const auto run = [this](const Recipe& recipe) {
        Plan plan(source());
        // Capturing the recipe by reference works because bakeInto finishes before run returns.
        plan.add("file", {"table.tsv", 3}, [&] { return recipe; });
        return bakeInto(output(), plan, "1").problems;
    };
    const Recipe failing{"other inputs", [](const fs::path& file) {
                             writeFile(file, "half");
                             throw std::runtime_error("broke");
                         }};
    run(fileOf("old"));
    // The second attempt shows that a failure is not recorded as done, and the half-written text
    // must not reach the output either time.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT(run(failing), testing::ElementsAre("table.tsv:3: broke"));
        EXPECT_EQ(readFile(output("file")), "old");
    }
}

TEST_F(Oven, OnlyIsNotStoppedByFaultsElsewhere) {
    write("pages/mine.html", "a");
    write("art/theirs/pictures.tsv", "x.png\t10x10\tmissing\ny{1.png\n");
    write("content/riddles.tsv", "half a row");
    const Outcome outcome = bake("mine");
    EXPECT_THAT(outcome.problems, IsEmpty());
    EXPECT_EQ(outcome.baked, 1);
    // The two problems are the missing template and the unclosed brace. The broken riddles table
    // stays out of this count as well.
    EXPECT_EQ(bake("theirs").problems.size(), 2);
}

}  // namespace
}  // namespace bake
