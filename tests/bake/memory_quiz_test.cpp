/*
 * Builds picture scenes from a line of notation and checks the questions asked about them. A
 * catalogue of things and a backdrop with named places are turned into a scene, and an examiner
 * works out the right answer from that scene, so no row has to state it. The first test calls
 * these steps directly, while the second bakes whole table rows and looks for the message that
 * names the faulty one.
 */
#include <fmt/format.h>

#include "bake/memory/examiner.h"
#include "workshop.h"

namespace bake {
namespace {

class MemoryScenes : public Workshop {
protected:
    MemoryScenes() {
        // The second column is either a pictograph or the name of a drawing. In these tests the
        // balloon, which is a drawing, must be given a colour, and a pictograph such as 小猫 must
        // not have one.
        write("content/memory_things.tsv",
              "小鸡\t🐤\t1\n小猫\t🐈\t1\n小狗\t🐕\t1\n奶牛\t🐄\t2\n气球\tballoon\t1\n树\t🌳\t1\n房子\t🏠\t1\n");
        write("content/memory_colours.tsv", "红色\t#FF0000\n黄色\t#FFFF00\n蓝色\t#0000FF\n绿色\t#00FF00\n");
        write("art/memory_quiz/thing.svg", "<g/>");
        // The desc names 树 and the image shows the glyph of 房子. Both count as visible in the
        // backdrop, so neither may be offered as a choice for what is absent. The places 桌上 and 墙上
        // are narrow on purpose, so that a few things overfill them.
        write("art/memory_quiz/backdrops/farm.svg",
              R"(<svg><desc>树</desc><image href="emoji:🏠"/>
                 <place name="天上" from="0" to="440" y="70"/><place name="草地上" from="0" to="440" y="390"/>
                 <place name="桌上" from="0" to="100" y="350"/><place name="墙上" from="0" to="100" y="200"/>
                 </svg>)");
    }

    // Things stand from left to right, a slash starts the next place and *2 repeats a thing. In
    // all there are 5 balloons, 3 小鸡, 1 小猫 and 1 奶牛, but no 小狗.
    static constexpr const char* things =
        "天上 气球:红色 气球:蓝色 小鸡 气球:黄色 气球:红色 / 草地上 小鸡*2 小猫 气球:绿色 奶牛";
};

TEST_F(MemoryScenes, TheRightAnswerIsWhatTheSceneShows) {
    Plan plan(source());
    Studio studio(source("art"));
    const auto catalogue = memory::readCatalogue(plan);
    const auto scene =
        memory::compose(memory::readBackdrop(studio, source("art/memory_quiz"), "farm"), things, catalogue);
    memory::Examiner examiner(catalogue);
    // Positions count only the things that fit: the balloons in 天上 are red, blue, yellow and red,
    // so the third from the left is yellow and the third from the right is blue. A neighbour can
    // be anything, which is why the blue balloon stands left of 小鸡.
    const std::pair<const char*, const char*> cases[] = {
        {"count 有几只[小猫]？", "1 只"},
        {"count [草地上]有几只[小鸡]？", "2 只"},
        {"count [小鸡]和[小猫]有几只？", "4 只"},
        {"count 有几个[红色]或[绿色]的[气球]？", "3 个"},
        {"colour [草地上]的[气球]？", "绿色"},
        {"colour [天上][左起第三]个[气球]？", "黄色"},
        {"colour [天上][右起第三]个[气球]？", "蓝色"},
        {"colour [天上][小鸡][左边]的？", "蓝色"},
        {"where [小猫]在哪里？", "草地上"},
        {"what [草地上][最右边]是谁？ 小鸡 小猫 小狗 奶牛", "奶牛"},
        {"what [小猫][右边]是什么？ 小鸡 气球 小狗 奶牛", "气球"},
        {"absent 没有谁？ 小鸡 小猫 小狗 奶牛", "小狗"},
        {"most 什么最多？ 小鸡 小猫 气球 奶牛", "气球"},
    };
    for (const auto& [cell, expected] : cases) {
        const memory::Question question = examiner.ask(cell, scene);
        // The set drops duplicates, so a size of 4 shows that the wrong answers differ from each
        // other and from the right one.
        ASSERT_EQ(std::set(question.answers.begin(), question.answers.end()).size(), 4) << cell;
        EXPECT_EQ(question.answers.at(question.right), expected) << cell;
        EXPECT_EQ(question.text.find_first_of("[]"), std::string::npos);
    }
}

TEST_F(MemoryScenes, FaultsNameTheirLine) {
    constexpr const char* sound = "where [小猫]在哪里？";
    // Each case spoils either the scene or one question. The choice counts follow from the scene:
    // of 小鸡, 小猫, 小狗 and 奶牛, three stand on 草地上, so asking who is there has 3 right choices, and 小鸡
    // stands in two places, so asking where it is has no single answer.
    const struct {
        const char* things;
        const char* question;
        const char* problem;
    } cases[] = {
        {"草地上 小猪", sound, "'小猪' is not in memory_things.tsv"},
        {"草地上 小鸡*0", sound, "'小鸡*0' is not of the form"},
        {"草地上 气球", sound, "气球 needs a colour"},
        {"草地上 小猫:红色", sound, "小猫 is a pictograph"},
        {"水里 小猫", sound, "the backdrop has no place 水里"},
        {"草地上 小猫 /", sound, "expected a place and its things"},
        {"墙上 小猫 / 墙上 小狗", sound, "墙上 is filled twice"},
        {"桌上 小鸡*3", sound, "桌上 is too crowded"},
        {"天上 奶牛", sound, "奶牛 (天上) reaches out of the picture"},
        {"草地上 小鸡*7 / 桌上 小猫", sound, "小猫 (桌上) covers 小鸡 (草地上)"},
        {things, "why [小猫]？", "'why' is no kind of question"},
        {things, "absent 没有谁？ 小狗", "'absent' takes a sentence and 4 choices"},
        {things, "where [小猫在哪里？", "the brackets do not match"},
        {things, "where [猫]在哪里？", "[猫] is no place"},
        {things, "count 有几只[小狗]？", "nothing in the scene fits"},
        {things, "count 有几个[红色]的东西？", "no thing is named"},
        {things, "count 有多少[小鸡]？", "expected 几 and a measure word"},
        {things, "where [小鸡]在哪里？", "there is no single answer"},
        {things, "colour [小猫]是什么颜色？", "there is no single answer"},
        {things, "colour [最左边]的[气球]？", "a position needs things in one place"},
        {things, "colour [天上][气球][左边]的？", "it is not clear whose neighbour"},
        {things, "colour [奶牛][右边]的？", "nothing stands at 右边"},
        {things, "what [草地上]有谁？ 小鸡 小猫 小狗 奶牛", "3 choices are right"},
        {things, "absent 没有谁？ 小鸡 小猫 气球 奶牛", "0 choices are right"},
        {things, "absent 没有谁？ 小鸡 小鸡 小狗 奶牛", "there are too few different answers"},
        {things, "absent 没有什么？ 小鸡 小猫 奶牛 树", "the backdrop itself shows 树"},
        {things, "absent 没有什么？ 小鸡 小猫 奶牛 房子", "the backdrop itself shows 房子"},
        {things, "count 有几头[奶牛]？", "'有几头奶牛？' is already at"},
    };
    for (const auto& bad : cases) {
        write("content/memory_quiz.tsv", fmt::format("# Comment\nfarm\t{}\tcount 有几头[奶牛]？\t{}\t{}\n",
                                                     bad.things, bad.question, sound));
        expectProblem(std::string("memory_quiz.tsv:2: ") + bad.problem);
    }
}

}  // namespace
}  // namespace bake
