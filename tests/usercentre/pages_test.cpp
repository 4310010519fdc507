/*
 * Walks through the pages of the user centre and checks how each is reached and left, with which
 * transition and how many clicks. Other tests compare the list of collected data with what the
 * forms have stored, and take pictures of the screens. The list is read through its labels, so the
 * checks cover what a user sees and not the store itself.
 */
#include <algorithm>

#include "centre_test.h"
#include "engine/resource/utf8.h"
#include "shell/main_menu.h"
#include "shell/web.h"
#include "ui/sound.h"

namespace usercentre {
namespace {

class Pages : public CentreTest {
protected:
    /// Goes from `Parent` to `Child` and back with the sound off, when only some clicks are heard.
    template <class Parent, class Child>
    void visit(support::At entry, Transition wayBack, std::size_t clicksBack) {
        // Names the page in a failure, since the visits share these lines.
        SCOPED_TRACE(typeid(Child).name());
        GameUtil::isSoundOpen = false;
        open(Parent::createScene());
        // A mark that no page sets, so that the check below shows that entering the child stops
        // the music.
        audio.music = "playing";
        tap(entry);
        EXPECT_EQ(settle(), Transition::Fade);
        EXPECT_TRUE(isOn<Child>());
        EXPECT_EQ(audio.music, "");
        EXPECT_THAT(sounds(), IsEmpty());
        back();
        EXPECT_EQ(settle(), wayBack);
        EXPECT_TRUE(isOn<Parent>());
        // Some back buttons click even with the sound off, so the caller gives the expected
        // number.
        EXPECT_EQ(sounds().size(), clicksBack);
    }

    /// The value of each row of the list; "-" where it says that there is none.
    std::vector<std::string> listedValues() {
        open(MyCollectInfoSence::createScene());
        std::vector<std::string> values;
        const std::string yes = ui::text("my_cinfo_infocontent_yes");
        const auto labels = nodes<ui::Label>();
        // A row is a status label followed by its content, so each label is examined together with
        // the one before it. A row said to be present whose content lacks the expected beginning
        // is left out, and the caller's count then fails.
        for (std::size_t i = 1; i < labels.size(); ++i) {
            const std::string& status = labels[i - 1]->text();
            const std::string& content = labels[i]->text();
            if (status == ui::text("my_cinfo_qingkuang_yes") && content.starts_with(yes)) {
                values.push_back(content.substr(yes.size()));
            } else if (status == ui::text("my_cinfo_qingkuang_no")) {
                values.push_back(content == ui::text("my_cinfo_infocontent_no") ? "-" : content);
            }
        }
        return values;
    }
};

TEST_F(Pages, EveryPageIsReachedFromItsParentAndLeadsBack) {
    visit<shell::MenuSence, JubaoSence>({9, 40}, Transition::Fade, 1);
    visit<MySence, CommentSence>({50, 80}, Transition::Fade, 1);
    visit<MySence, DelAccountSence>({50, 70}, Transition::Fade, 0);
    visit<MySence, XinXiGengZhengSence>({50, 60}, Transition::FlipX, 1);
    visit<MySence, MyCollectInfoSence>({50, 50}, Transition::FlipX, 1);
    visit<MySence, CheHuiYszcSence>({50, 20}, Transition::Fade, 0);
    visit<XinXiGengZhengSence, AccountUpdateSence>({50, 55}, Transition::Fade, 1);
    visit<XinXiGengZhengSence, AccountUpdateTsjbSence>({50, 45}, Transition::Fade, 1);
}

TEST_F(Pages, AButtonActsWhenLetGoAndTheBackSpriteWhenTouched) {
    launch();
    tapPicture("my_menu_btn.png");
    settle();
    sounds();
    // Starts on a button and lets go beside it, which must not count as a tap.
    drag({50, 80}, {5, 80});
    EXPECT_EQ(settle(), std::nullopt);
    EXPECT_THAT(sounds(), IsEmpty());

    // There is no lift: touching the back sprite has to be enough.
    press({10, 7});
    EXPECT_EQ(settle(), Transition::FlipX);
    EXPECT_TRUE(isOn<shell::MenuSence>());
}

TEST_F(Pages, TheWebPagesOpenInTheBrowser) {
    shell::webAddresses.policyHost = "https://example.org";
    open(MySence::createScene());
    tap({50, 40});
    tap({50, 30});
    EXPECT_THAT(platform.openedUrls,
                ElementsAre("https://example.org/html/sdk_collect/sdk_collect_info_tesselo.html",
                            "https://example.org/html/grxx_tsjb/grxx_tsjb.html"));
    EXPECT_THAT(sounds(), ElementsAre("ef_btn.mp3", "ef_btn.mp3"));
    EXPECT_EQ(settle(), std::nullopt);
}

TEST_F(Pages, TheListFollowsWhatIsKept) {
    submit(feedbackForm, "上\n\n下");
    // The two newlines show as two spaces, which keeps the value on one line.
    EXPECT_THAT(listedValues(), ElementsAre("1700000000", "com.orsk.vorpeld", "上  下", "-"));
    submit(deletion);
    // The id reads as absent although the deletion keeps it in the store; it is listed again once
    // a new text has been sent.
    EXPECT_THAT(listedValues(), ElementsAre("-", "-", "-", "-"));
    submit(complaintForm, "太难");
    EXPECT_THAT(listedValues(), ElementsAre("1700000000", "com.orsk.vorpeld", "-", "太难"));
}

TEST_F(Pages, TheListShowsNoMoreOfAStoredValueThanAPageCanHaveStored) {
    // An id is made of the clock's digits, and a text box takes 500 characters.
    const std::string digits(100000, '7');
    const std::string text = repeated("长", 100000);
    engine::store().setString("user_id", digits);
    engine::store().setString("user_comment", text);
    engine::store().setString("user_jubao_content", text);
    // The limit covers both building the list and drawing it, with values of 100000 characters in
    // the store.
    const auto start = std::chrono::steady_clock::now();
    const auto values = listedValues();
    render();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    // Compared in length, since a failure would print the whole text.
    std::vector<std::size_t> lengths(values.size());
    // Writes into a vector that already has the right size. Lengths are in code points, so a
    // Chinese character counts as one.
    std::ranges::transform(values, lengths.begin(), engine::utf8::length);
    EXPECT_THAT(lengths, ElementsAre(20, 16, 500, 500));
    // Equal lengths alone would not show that the beginning of each value is what was kept.
    EXPECT_TRUE(digits.starts_with(values.at(0)) && text.starts_with(values.at(2)));
}

TEST_F(Pages, Screens) {
    open(MySence::createScene());
    snapshot("centre_my");
    open(XinXiGengZhengSence::createScene());
    snapshot("centre_corrections");
    open(MyCollectInfoSence::createScene());
    snapshot("centre_list_empty");

    // Each repeat has 29 characters, so the whole has 580, more than the 500 that a box takes.
    const std::string longText = repeated("第三关太难了😀，hint 在哪里？能不能多给一点提示呢。\n", 20);
    const std::vector<std::pair<std::string, Sender>> senders{
        {"centre_feedback_correction", feedbackCorrection},
        {"centre_complaint_correction", complaintCorrection},
        {"centre_deletion", deletion},
        {"centre_withdrawal", withdrawal},
        {"centre_feedback", feedbackForm},
        {"centre_complaint", complaintForm},
    };
    // The order matters: the deletion removes the texts of the corrections, and the two forms
    // after it store new ones, which the list below then shows.
    for (const auto& [name, page] : senders) {
        open(page.create());
        snapshot(name);
        if (page.isForm) {
            write(longText);
            snapshot(name + "_long");
        }
        tapSubmit(page);
        EXPECT_TRUE(showsDialog()) << name;
        snapshot(name + "_failed");
    }

    open(MyCollectInfoSence::createScene());
    for (int row = 1; row <= 4; ++row) {
        // Taken before the drag, so the first picture shows the list as it opens.
        snapshot("centre_list_" + std::to_string(row));
        drag({50, 15}, {50, 58}, 2s);
        wait(1s);
    }
}

}  // namespace
}  // namespace usercentre
