/*
 * Submits texts that share one marker word, deletes the account and then searches the raw bytes of
 * the files in the writable folder for that word. The searches cover the running program, a
 * restarted one and copies of the database. A last test withdraws consent instead, where the texts
 * have to stay.
 */
#include "centre_test.h"
#include "shell/consent.h"

namespace usercentre {
namespace {

class Deletion : public CentreTest {
protected:
    std::vector<std::string> filesWith(const std::string& text) const {
        std::vector<std::string> found;
        for (const auto& file :
             std::filesystem::recursive_directory_iterator(settings.files.writableFolder)) {
            // A file that cannot be read counts as one without the text.
            if (engine::readFile(file).value_or("").find(text) != std::string::npos)
                found.push_back(file.path());
        }
        return found;
    }
};

TEST_F(Deletion, LeavesTheTextsInNoFileAndKeepsIdAndProgress) {
    engine::store().setInt("finishGateId_game31", 4);
    engine::store().setString("user_jubao_contact", "秘密地址");
    // Together they outgrow a page of the database, and one is replaced on the way.
    submit(feedbackForm, repeated("秘密😀😀😀", 100));
    submit(complaintCorrection, repeated("秘密🙈🙈🙈", 100));
    engine::store().setString("userInputWord_game613", repeated("找", 400));
    restart();
    // Shows that the texts do reach the disk; otherwise finding none after the deletion would
    // prove nothing.
    ASSERT_THAT(filesWith("秘密"), Not(IsEmpty()));
    // The replacement contains the marker as well, so the search covers both the old and the new
    // text.
    submit(feedbackCorrection, "另一个秘密");

    submit(deletion);
    restart();
    EXPECT_THAT(filesWith("秘密"), IsEmpty());
    EXPECT_EQ(kept("user_id"), "1700000000");
    EXPECT_EQ(stored<int>("finishGateId_game31"), 4);
    EXPECT_EQ(stored<int>("appUseTime_new"), 1);
}

TEST_F(Deletion, LeavesTheTextsNeitherInTheOpenFileNorInCopiesSetAside) {
    submit(feedbackForm, "秘密");
    const std::filesystem::path data = settings.files.writableFolder;
    // Restarting in another folder lets go of the database, so that it is copied while the program
    // does not have it open.
    settings.files.writableFolder = data / "elsewhere";
    restart();
    // As a damaged file and its log are set aside, twice.
    for (const char* aside : {"store.db.damaged", "store.db.damaged-wal", "store.db.damaged2"}) {
        std::filesystem::copy_file(data / "store.db", data / aside);
    }
    settings.files.writableFolder = data;
    restart();
    submit(feedbackCorrection, "另一个秘密");

    submit(deletion);
    EXPECT_THAT(filesWith("秘密"), IsEmpty()) << "while the app still runs";
    restart();
    EXPECT_THAT(filesWith("秘密"), IsEmpty());
    EXPECT_EQ(kept("user_id"), "1700000000");
}

TEST_F(Deletion, AWithdrawalTellsTheActivityKeepsTheTextsAndLeadsOnlyOut) {
    std::vector<bool> reports;
    engine::bridge().defineStatic(shell::consent::rtnActivity, [] { return 1; });
    engine::bridge().define(shell::consent::isUserAgreeYszc, [&](const std::any&, const std::any& agree) {
        reports.push_back(std::any_cast<bool>(agree));
    });
    submit(feedbackForm, "留着");
    submit(withdrawal);
    EXPECT_THAT(reports, ElementsAre(false));

    // Drops the sounds heard so far, so that the check below covers just the back key and the
    // cancel button, which must do nothing now.
    sounds();
    back();
    tapCancel(withdrawal);
    EXPECT_EQ(settle(), std::nullopt);
    EXPECT_THAT(sounds(), IsEmpty());

    tapDialogButton();
    // The program has to end between 0.15 and 0.25 seconds after the tap.
    wait(0.15s);
    EXPECT_FALSE(hasEnded());
    wait(0.1s);
    EXPECT_TRUE(hasEnded());

    launch();
    EXPECT_TRUE(shows("yszc_btn_ok.png"));
    EXPECT_EQ(kept("user_comment"), "留着");
}

}  // namespace
}  // namespace usercentre
