/*
 * Sends the app's pages against real HTTPS servers and checks what arrives there, what the page
 * shows, which lines are logged and which texts are kept. The fixture owns one server and restarts
 * the app to use its address and certificate. A test submits a page, plays on until a request or a
 * failure turns up, and then reads the server's posts and the logged lines. Waits end at a
 * deadline, so a missing event fails an expectation instead of hanging the run.
 */
#include "centre_test.h"
#include "local_names.h"
#include "server.h"
#include "shell/web.h"

namespace usercentre {
namespace {

using Clock = std::chrono::steady_clock;
using testing::Each;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::MatchesRegex;
using testing::SizeIs;

class Requests : public CentreTest {
protected:
    Requests() { connect(server.address(), server.caFile()); }

    // The certificate file enters the settings before the restart, and the address is set once the
    // new run exists. Tests call this again to move to another server.
    void connect(const std::string& address, const std::string& caFile) {
        settings.caFile = caFile;
        restart();
        shell::webAddresses.server = address;
    }

    /// Plays on in real time, which is what the network takes.
    bool eventually(const std::function<bool()>& condition) {
        // The condition runs once more after the loop, even when it has just been true, so it must
        // bear repeated calls.
        const auto limit = Clock::now() + 10s;
        for (; !condition() && Clock::now() < limit; wait(0.025s)) std::this_thread::sleep_for(2ms);
        return condition();
    }
    // More requests than `count` also end the wait, so tests that forbid extra ones compare the
    // exact number themselves.
    bool arrives(std::size_t count) {
        return eventually([&] { return server.posts().size() >= count; });
    }
    bool fails() {
        return eventually([this] { return showsFailure(); });
    }
    /// Long enough for an answer that the server has given to reach the page.
    void awaitAnswer() {
        // `until` is computed once, when the lambda is made, so the condition turns true 300 ms
        // later while the page keeps playing.
        eventually([until = Clock::now() + 300ms] { return Clock::now() >= until; });
    }
    /// The lines that the failures of requests left, `count` of them, once they are all written.
    std::vector<std::string> failureLines(std::size_t count) {
        std::vector<std::string> lines;
        // Lines are gathered over several polls because two requests may fail in different rounds.
        // At the deadline the lines found so far are returned, and the caller's matcher reports
        // the shortage.
        eventually([&] {
            for (std::string& line : problems()) lines.push_back(std::move(line));
            return lines.size() >= count;
        });
        return lines;
    }

    TestServer server;
};

TEST_F(Requests, EachPagePostsItsExactPathAndBody) {
    // 20 characters, 25 times.
    const std::string text = repeated("好玩😀\n&=+% aZ9-._~/?#é", 25);
    // Each UTF-8 byte outside the unreserved characters is escaped, so é becomes %C3%A9 and a
    // space becomes %20, not a plus sign.
    const std::string comment =
        "&comment=" + repeated("%E5%A5%BD%E7%8E%A9%F0%9F%98%80%0A%26%3D%2B%25%20aZ9-._~%2F%3F%23%C3%A9", 25);
    const std::string package = "packge=com.orsk.vorpeld";
    const std::string user = "&userid=1700000000";
    // The complaint form must send an empty contact although one is stored, while its correction
    // sends the stored one, with @ as %40.
    const std::vector<std::tuple<Sender, std::string, std::string>> cases{
        {feedbackForm, "/app/addComment.php", package + comment + user},
        {feedbackCorrection, "/app/accountUpdate.php", package + comment + user},
        {complaintForm, "/app/addJubao.php", package + comment + user + "&contact="},
        {complaintCorrection, "/app/accountUpdateTsjb.php", package + comment + user + "&contact=a%40b.cn"},
        {deletion, "/app/delAccount.php", package + user},
        {withdrawal, "/app/delAccount.php", package + user},
    };
    std::size_t sent = 0;
    for (const auto& [page, path, body] : cases) {
        // Stored anew for each page, so that the complaint correction finds it whatever the
        // earlier pages did to the store.
        engine::store().setString("user_jubao_contact", "a@b.cn");
        // `text` already has 500 characters, and the expected body holds just those, so the
        // appended ones must be cut off.
        submit(page, text + "第501个字");
        // A second tap must not send again. As `arrives` accepts extra requests, the exact count
        // after the loop is what catches a duplicate.
        tapSubmit(page);
        ASSERT_TRUE(arrives(++sent)) << path;
        EXPECT_THAT(server.posts().back(), FieldsAre(path, "application/x-www-form-urlencoded", body));
    }
    awaitAnswer();
    EXPECT_FALSE(showsFailure());
    EXPECT_THAT(server.posts(), SizeIs(cases.size()));
}

TEST_F(Requests, NothingIsSentOrStoredWithoutASubmit) {
    for (const Sender& page : {feedbackForm, complaintForm, feedbackCorrection, complaintCorrection}) {
        open(page.create());
        write("还没想好");
        key(engine::Key::Enter);
        tapCancel(page);
        settle();
    }
    for (const Sender& page : {deletion, withdrawal}) {
        open(page.create());
        tapCancel(page);
        settle();
    }
    // Ending the app gives a request under way time to arrive, so one sent by mistake would be
    // counted below.
    restart();
    EXPECT_THAT(server.posts(), IsEmpty());
    EXPECT_EQ(kept("user_comment") + kept("user_jubao_content"), "");
}

TEST_F(Requests, AServerThatIsNotVerifiedGetsNothing) {
    const TestServer impostor("192.0.2.1");
    // In turn: no authority given, the authority of another server, and the right authority for a
    // certificate that names a different address.
    const std::vector<std::pair<std::string, std::string>> cases{
        {server.address(), ""},
        {server.address(), impostor.caFile()},
        {impostor.address(), impostor.caFile()},
    };
    for (const auto& [address, caFile] : cases) {
        connect(address, caFile);
        submit(feedbackForm);
        EXPECT_TRUE(fails()) << address << " with " << caFile;
        EXPECT_THAT(failureLines(1),
                    ElementsAre(MatchesRegex("POST /app/addComment.php: SSL peer certificate [^\n]+")))
            << address << " with " << caFile;
    }
    EXPECT_THAT(server.posts(), IsEmpty());
    EXPECT_THAT(impostor.posts(), IsEmpty());
}

TEST_F(Requests, AServerNamedInChineseIsReached) {
    // The certificate carries the ASCII form while the address uses `localName`, so the client has
    // to match the two. The address also has a path, which must precede the page's own.
    const TestServer named(localNameInAscii);
    connect(named.address(localName) + "/api", named.caFile());
    submit(feedbackForm);
    ASSERT_TRUE(eventually([&] { return !named.posts().empty(); }));
    EXPECT_EQ(named.posts().front().path, "/api/app/addComment.php");
    awaitAnswer();
    EXPECT_FALSE(showsFailure());
}

TEST_F(Requests, EachFailureLeavesOneLineWithTheReasonAndThePathButNoneOfTheTexts) {
    const std::string text = "我的电话 13800000000";
    struct Case {
        std::string address;
        int status;
        std::string line;
    };
    // The first case is repeated because the same failure in a later run must leave its line
    // again. In the last case no server is reached, so its status plays no part.
    const Case cases[]{
        {server.address(), 500, "POST /app/addComment.php: the server answered 500"},
        {server.address(), 500, "POST /app/addComment.php: the server answered 500"},
        {server.address() + "/api", 404, "POST /api/app/addComment.php: the server answered 404"},
        {"https://" + std::string(unknownName), 200,
         "POST /app/addComment.php: Couldn't resolve host name [^\n]*nowhere.invalid[^\n]*"},
    };
    for (const auto& [address, status, line] : cases) {
        connect(address, server.caFile());
        server.answerWith(status);
        submit(feedbackForm, text);
        EXPECT_TRUE(fails()) << address;
        const std::vector<std::string> lines = failureLines(1);
        EXPECT_THAT(lines, ElementsAre(MatchesRegex(line))) << address;
        EXPECT_THAT(lines, Each(Not(HasSubstr("13800000000"))));
    }
}

// The server names another place in its answers and records requests there too. A followed
// redirect, whether as GET or as POST, would therefore raise the count above one per submit.
TEST_F(Requests, AnErrorOrARedirectIsReportedAndLeadsToNoFurtherRequest) {
    std::size_t sent = 0;
    for (const int status : {404, 500, 302, 307}) {
        server.answerWith(status);
        submit(complaintForm);
        EXPECT_TRUE(fails()) << status;
        EXPECT_THAT(server.posts(), SizeIs(++sent)) << status;
        EXPECT_THAT(failureLines(1),
                    ElementsAre("POST /app/addJubao.php: the server answered " + std::to_string(status)));
    }
}

// The server records the text before it answers 500, so the message may speak of a missing
// confirmation but must not say that the text did not get there.
TEST_F(Requests, AFailureClaimsNoMoreThanThatNoConfirmationCame) {
    server.answerWith(500);
    submit(feedbackForm);
    ASSERT_TRUE(fails());
    ASSERT_THAT(server.posts(), SizeIs(1)) << "the server has the text all the same";
    EXPECT_THAT(failureLines(1), SizeIs(1));
    const std::string line = ui::text(failureKey);
    EXPECT_THAT(line, HasSubstr("确认"));
    EXPECT_THAT(line, HasSubstr("不会自动重发"));
    EXPECT_THAT(line, Not(HasSubstr("送达")));
}

TEST_F(Requests, WithoutAServerTheTextIsKeptAndThePageSaysSo) {
    server.stop();
    // The stopped server's address still has its old port, where connections are refused. The
    // empty address logs nothing, so four failed submits leave two lines. The address is part of
    // the text, so each round proves its own write.
    for (const std::string& address : {server.address(), std::string()}) {
        connect(address, server.caFile());
        submit(feedbackForm, "给" + address);
        EXPECT_TRUE(fails());
        EXPECT_EQ(kept("user_comment"), "给" + address);
        submit(withdrawal);
        EXPECT_TRUE(fails());
    }
    // Only the server that is not there was asked.
    EXPECT_THAT(failureLines(2),
                ElementsAre(MatchesRegex("POST /app/addComment.php: Couldn't connect to server [^\n]+"),
                            MatchesRegex("POST /app/delAccount.php: Couldn't connect to server [^\n]+")));
}

TEST_F(Requests, ASilentServerFreezesNothingAndALateFailureTouchesNoOtherPage) {
    server.hold();
    server.answerWith(500);
    submit(feedbackForm);
    EXPECT_TRUE(showsDialog());
    ASSERT_TRUE(arrives(1));
    // A weak pointer shows whether the page is freed while its request is still waiting; a strong
    // one would itself keep it alive.
    const auto page = screen<CommentSence>()->weak_from_this();
    tapDialogButton();
    settle();
    EXPECT_TRUE(page.expired());

    submit(deletion);
    // The first request is still held, so the second arrives only if requests do not queue behind
    // one another.
    EXPECT_TRUE(arrives(2));
    EXPECT_FALSE(showsFailure());
    // This is the same kind of page as the first sender, so a failure delivered by kind instead of
    // by page would show here.
    open(feedbackForm.create());
    server.release();
    awaitAnswer();
    EXPECT_FALSE(showsFailure());
    EXPECT_THAT(failureLines(2), SizeIs(2));
}

TEST_F(Requests, QuittingAtOnceDoesNotLoseTheWithdrawal) {
    submit(withdrawal);
    tapDialogButton();
    wait(0.25s);
    ASSERT_TRUE(hasEnded());
    const auto start = Clock::now();
    restart();
    EXPECT_THAT(server.posts(), SizeIs(1));
    // The answer comes at once, so ending the app must take less than the three seconds granted to
    // a silent server.
    EXPECT_LT(Clock::now() - start, 2.5s);
}

TEST_F(Requests, QuittingWaitsThreeSecondsForASilentServer) {
    server.hold();
    submit(withdrawal);
    const auto start = Clock::now();
    restart();
    // Accepts 3 to 5 seconds: the full wait, plus time for the restart itself.
    EXPECT_NEAR(engine::Seconds(Clock::now() - start).count(), 4, 1);
    EXPECT_THAT(problems(), ElementsAre("POST /app/delAccount.php: no answer came before the app ended"));
}

}  // namespace
}  // namespace usercentre
