/*
 * Bakes rebuses, which are idioms written as small pictures and characters, and checks their
 * numbering, their messages and their layout. The fixture supplies the templates and a table with
 * one sound row, so a test only has to give the notation for the second. The layout test needs no
 * files and works on the parsed notation alone.
 */
#include "bake/rebus/layout.h"
#include "bake/rebus/rebuses.h"
#include "workshop.h"

namespace bake {
namespace {

class Rebuses : public Workshop {
protected:
    Rebuses() {
        write("art/picture_idioms/rebus/paper.svg", R"(<rect width="{{w}}" height="{{h}}"/>)");
        write("art/picture_idioms/rebus/text.svg", "<text>{{text}}</text>");
        write("art/picture_idioms/rebus/pictograph.svg", R"(<image href="emoji:{{glyph}}"/>)");
    }

    /// Bakes a sound first level, then 画蛇添足 with this rebus on line 3.
    std::vector<std::string> problemsWith(const std::string& rebus) const {
        write("content/picture_idioms.tsv",
              "# Comment\n一心一意\t1 ❤\t读法\n画蛇添足\t" + rebus + "\t读法\n");
        Plan plan(source());
        planRebuses(plan);
        return bakeInto(output(), plan, "1").problems;
    }
};

TEST_F(Rebuses, AreNumberedByRowAndMayWriteOutTwoCharacters) {
    EXPECT_THAT(problemsWith("画 🐍 / 添 🦶"), testing::IsEmpty());
    EXPECT_TRUE(fs::exists(output("game596_obj_2.jpg")));

    // The only rebus left writes out two characters. This rule concerns the whole table, so its
    // message has no line number.
    write("content/picture_idioms.tsv", "画蛇添足\t画 添\t读法\n");
    expectProblem("picture_idioms.tsv: most rebuses must write out one character");
}

TEST_F(Rebuses, FaultsNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"🐍:big", "'🐍:big' is not of the form"},
        {"🐍*0", "'🐍*0' is not of the form"},
        {"🐍+", "'' is not of the form"},
        {"🐍@10,10", "'🐍@10,10' has a place, but lies over nothing"},
        {"🐍 /", "a line of the rebus is empty"},
        {"snake", "no template 'drawings/snake'"},
        {"🐍.wavy", "no template 'looks/wavy'"},
        {"🐍🦶", "'🐍🦶' is not one glyph"},
        {"ก", "the text font cannot show 'ก'"},
        {"画蛇 🦶+添", "the rebus writes out more than 2"},
        {"1:100  ❤", "the same rebus as on line 2"},
    };
    for (const auto& [rebus, problem] : cases) {
        // ElementsAre demands exactly one problem, so the sound row must stay free of faults.
        EXPECT_THAT(
            problemsWith(rebus),
            testing::ElementsAre(testing::HasSubstr(std::string("picture_idioms.tsv:3: ") + problem)));
    }
}

TEST(RebusLayout, KeepsEverythingOnThePicture) {
    // The notations strain the layout with one large character, a crowded line, a stretched shape
    // and parts shifted or enlarged over others. The strict bounds keep each box off the edges of
    // the 280-pixel picture.
    for (const char* notation :
         {"大", "1 2 3 4 5 / 6", "天:50x400 / 地", "山+人@-80,-60 水+鱼:200@150,150"}) {
        for (const auto& [item, box] : rebus::layOut(rebus::parse(notation), 280)) {
            EXPECT_GT(std::min(box.x, box.y), 0) << notation;
            EXPECT_LT(std::max(box.x + box.width, box.y + box.height), 280) << notation;
        }
    }
}

}  // namespace
}  // namespace bake
