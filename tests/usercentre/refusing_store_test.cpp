#include <map>
#include <optional>

#include "centre_test.h"
#include "server.h"
#include "shell/web.h"
#include "usercentre/kept_texts.h"

namespace usercentre {
namespace {

using Texts = std::map<std::string, std::string>;

/// A page, its dialog picture, and what the file holds once the page has kept its text "新的" in
/// place of `before`.
struct Keeper {
    const char* name;
    Sender page;
    const char* dialog;
    Texts after;
};

const Texts before{{feedbackKey, "旧反馈"}, {complaintKey, "旧投诉"}, {contactKey, "旧联系"}};

Texts with(Texts texts, const Texts& changes) {
    for (const auto& [key, text] : changes) texts[key] = text;
    return texts;
}

const Keeper keepers[]{
    {"feedback", feedbackForm, "comment_dialog_bg", with(before, {{feedbackKey, "新的"}})},
    {"complaint", complaintForm, "c_jubao_dialog_bg",
     with(before, {{complaintKey, "新的"}, {contactKey, ""}})},
    {"feedback correction", feedbackCorrection, "comment_update_dialog_bg",
     with(before, {{feedbackKey, "新的"}})},
    {"complaint correction", complaintCorrection, "comment_update_dialog_bg",
     with(before, {{complaintKey, "新的"}})},
    {"deletion",
     deletion,
     "del_account_dialog_bg",
     {{feedbackKey, ""}, {complaintKey, ""}, {contactKey, ""}}},
};

/// Stores that refuse to write, and what the pages that keep texts say about it.
class RefusingStore : public CentreTest {
protected:
    /// Ends the app and starts it again on `folder`, sending to the test server.
    void startOn(const std::filesystem::path& folder) {
        settings.files.writableFolder = folder;
        settings.caFile = server.caFile();
        restart();
        shell::webAddresses.server = server.address();
    }

    /// Keeps the texts of `before`, ends the app cleanly, makes its folder read-only and starts it there
    /// again, until the test ends.
    void startInAFolderThatCannotBeWritten() {
        const std::filesystem::path data = settings.files.writableFolder;
        keepTexts(before);
        // The app ends before its folder becomes read-only, and leaves nothing but the file there.
        startOn(elsewhere_.path());
        readOnly_.emplace(data);
        startOn(data);
    }
    /// Writable again, as before `startInAFolderThatCannotBeWritten`.
    void letTheFolderBeWritten() { readOnly_.reset(); }

    void keepTexts(const Texts& texts) {
        engine::store().setString("user_id", "1700000000");
        for (const auto& [key, text] : texts) engine::store().setString(key, text);
    }
    /// What a new run reads from the file.
    Texts textsInFile() {
        startOn(settings.files.writableFolder);
        Texts texts;
        for (const auto& [key, text] : before) texts[key] = kept(key);
        return texts;
    }

    /// Says which of its two dialogs `keeper`'s page shows, and fails unless it shows one.
    bool saysKept(const Keeper& keeper) {
        const bool kept = shows(keeper.dialog + std::string(".png"));
        EXPECT_NE(kept, shows(keeper.dialog + std::string("_unsaved.png"))) << keeper.name;
        return kept;
    }

    /// Plays on in real time until the server has `count` requests.
    bool arrives(std::size_t count) {
        const auto limit = std::chrono::steady_clock::now() + 10s;
        while (server.posts().size() < count && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(2ms);
            wait(0.025s);
        }
        return server.posts().size() >= count;
    }

    TestServer server;

private:
    support::TempFolder elsewhere_;
    std::optional<support::UnwritableFolder> readOnly_;
};

TEST_F(RefusingStore, OnAFullDiskEachDialogSaysWhetherTheFileKeptAllOrNone) {
    support::SmallDisk disk;
    if (!disk.isMounted()) GTEST_SKIP() << "no file system of its own can be mounted here";
    std::size_t sent = 0;
    for (const Keeper& keeper : keepers) {
        // From a disk that is full to one with room for a few pages of the log.
        for (const std::size_t room : {0, 2048, 4096, 6144, 8192, 12288, 16384, 65536}) {
            disk.empty();
            startOn(disk.path());
            keepTexts(before);
            disk.fill(room);
            submit(keeper.page, "新的");
            EXPECT_TRUE(arrives(++sent)) << keeper.name;
            const bool kept = saysKept(keeper);
            problems();

            disk.empty();
            EXPECT_EQ(textsInFile(), kept ? keeper.after : before)
                << keeper.name << " with room for " << room;
            if (room == 0 || room == 65536) {
                EXPECT_EQ(kept, room > 0) << keeper.name << " with room for " << room;
            }
        }
    }
}

TEST_F(RefusingStore, InAFolderThatCannotBeWrittenEachDialogSaysThatNothingWasKept) {
    startInAFolderThatCannotBeWritten();
    std::size_t sent = 0;
    for (const Keeper& keeper : keepers) {
        submit(keeper.page, "新的");
        EXPECT_TRUE(arrives(++sent)) << keeper.name;
        EXPECT_FALSE(saysKept(keeper));
    }
    EXPECT_THAT(problems(), Contains(HasSubstr("store.db: cannot be written")));
    letTheFolderBeWritten();
    EXPECT_EQ(textsInFile(), before);
}

TEST_F(RefusingStore, Screens) {
    startInAFolderThatCannotBeWritten();
    std::size_t sent = 0;
    for (const Keeper& keeper : keepers) {
        std::string name = "centre_" + std::string(keeper.name) + "_unsaved";
        std::ranges::replace(name, ' ', '_');
        submit(keeper.page, "新的");
        ASSERT_TRUE(arrives(++sent)) << keeper.name;
        snapshot(name);
        // And with no server to send to, which adds a line.
        shell::webAddresses.server.clear();
        submit(keeper.page, "新的");
        snapshot(name + "_failed");
        shell::webAddresses.server = server.address();
    }
    problems();
}

}  // namespace
}  // namespace usercentre
