// The real program, driven from outside.

#include <csignal>
#include <random>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "engine/resource/bitmap.h"
#include "engine/resource/file_utils.h"
#include "engine/service/key_value_store.h"
#include "engine/service/sqlite.h"
#include "support/virtual_display.h"

namespace {

namespace fs = std::filesystem;
namespace sqlite = engine::sqlite;
using support::eventually;
using support::Process;

struct Program : testing::Test {
    support::TempFolder folder;
    fs::path data = folder / "vorpeld";

    Process start(Process::Words flags, Process::Words environment,
                  const std::string& soundDriver = "dummy") const {
        flags.insert(flags.begin(), support::program());
        for (const char* name : {"XDG_DATA_HOME=", "XDG_CONFIG_HOME="})
            environment.push_back(name + folder.path().string());
        environment.push_back("SDL_AUDIODRIVER=" + soundDriver);
        return Process(flags, environment);
    }

    /// -1 while there is no such value.
    int stored(const std::string& key) const {
        const auto store = sqlite::open(data / "store.db", SQLITE_OPEN_READONLY);
        if (store) sqlite3_busy_timeout(store.get(), 1000);
        const auto select = sqlite::prepare(store, "SELECT value FROM kv WHERE key = '" + key + "'");
        return select && sqlite3_step(select.get()) == SQLITE_ROW ? sqlite3_column_int(select.get(), 0) : -1;
    }
};

TEST_F(Program, IsPlayedInAWindowThatFitsTheDisplayAndCanBeResized) {
    const support::VirtualDisplay display(800, 600);
    Process app = start({"--games", "19"}, {display.variable(), "SDL_VIDEODRIVER=x11", "LC_ALL=C.UTF-8"});
    ASSERT_TRUE(eventually([&] { return stored("isConsentPending") == 1; })) << app.output();
    const std::string window =
        display.xdotool({"search", "--sync", "--onlyvisible", "--class", "tesselor-pro"});
    EXPECT_EQ(display.xdotool({"getwindowname", window}), "益智百宝箱");
    EXPECT_THAT(display.xdotool({"getwindowgeometry", window}), testing::HasSubstr("336x560"));

    // In a window of 700 by 500, the picture is 300 by 500 and begins at x 200.
    display.xdotool(
        {"windowmove", window, "0", "0", "windowsize", window, "700", "500", "windowfocus", window});
    const auto at = [](float x, float y) { return engine::Vec2{200 + 3 * x, 500 - 5 * y}; };
    ASSERT_TRUE(eventually([&] {
        return display.colorAt(at(2, 98)) != engine::black && display.colorAt({505, 300}) == engine::black;
    }));

    // Input is off during a transition, so each step is tried until it has its effect.
    const auto clickUntil = [&](engine::Vec2 place, const std::string& key, int value) {
        return eventually([&] {
            display.click(place);
            return eventually([&] { return stored(key) == value; }, 0.3s);
        });
    };
    ASSERT_TRUE(clickUntil(at(68, 18), "isConsentPending", 0));
    // The start button lies where the first card will be.
    ASSERT_TRUE(clickUntil(at(50, 23), "savedItemNo", 1));
    EXPECT_TRUE(eventually([&] {
        display.xdotool({"key", "Escape"});
        return app.wait(0.3s).has_value();
    }));
    EXPECT_EQ(app.wait(), 0);
    EXPECT_EQ(stored("appUseTime_new"), 2);
    EXPECT_EQ(app.output(), "");
}

TEST_F(Program, PaintsTheWindowAgainWhenItsPicturesHaveTakenOnTheDensityThatItGrewInto) {
    const support::VirtualDisplay display(960, 1600);
    fs::create_directories(data);
    engine::KeyValueStore(data / "store.db").setInt("appUseTime_new", 1);
    Process app = start({}, {display.variable(), "SDL_VIDEODRIVER=x11"});
    const std::string window =
        display.xdotool({"search", "--sync", "--onlyvisible", "--class", "tesselor-pro"});
    display.xdotool({"windowmove", window, "0", "0"});
    // The red face of the exit button.
    ASSERT_TRUE(eventually([&] { return display.colorAt({26, 742}).r > 200; })) << app.output();

    display.xdotool({"windowsize", window, "960", "1600"});
    // Places on the still background of the main menu where the denser picture differs from the
    // other enlarged: they change only if the window is painted anew once the pictures have changed.
    const auto background = engine::decodeImage(*engine::readFile(support::bakedAssets() / "2x/menubg.png"));
    ASSERT_TRUE(background);
    const std::array<engine::Vec2, 4> places{{{892, 1220}, {828, 1204}, {196, 1332}, {124, 1228}}};
    EXPECT_TRUE(eventually(
        [&] {
            return std::ranges::all_of(places, [&](engine::Vec2 place) {
                return display.colorAt(place) == background->at(int(place.x), int(place.y));
            });
        },
        10s));
    EXPECT_EQ(app.output(), "");
}

TEST_F(Program, ForksOnlyWhileItHasOneThread) {
    // Without a session bus, the event system forks a child to start one, as the window opens. Where file
    // locks fail, the store has to find that out as well.
    for (const bool locksFail : {false, true}) {
        SCOPED_TRACE(locksFail ? "in a folder without file locks" : "in a folder with file locks");
        const support::VirtualDisplay display(800, 600);
        const fs::path report = folder / "forks";
        fs::remove(report);
        const std::string preload =
            locksFail ? VORPELD_NO_FILE_LOCKS ":" VORPELD_FORK_WATCH : VORPELD_FORK_WATCH;
        Process app = start({}, {display.variable(), "SDL_VIDEODRIVER=x11", "DBUS_SESSION_BUS_ADDRESS",
                                 "LD_PRELOAD=" + preload, "VORPELD_FORK_REPORT=" + report.string(),
                                 "VORPELD_NO_FILE_LOCKS_UNDER=" + folder.path().string(),
                                 // The sanitizers' runtime would otherwise insist on being loaded first.
                                 "ASAN_OPTIONS=verify_asan_link_order=0"});
        display.xdotool({"search", "--sync", "--onlyvisible", "--class", "tesselor-pro"});
        app.signal(SIGTERM);
        EXPECT_EQ(app.wait(), 0);
        EXPECT_EQ(app.output(), "");
        const std::string forks = engine::readFile(report).value_or("");
        ASSERT_FALSE(forks.empty()) << "nothing forked, so nothing was tried";
        // One line a fork, each the number of threads that the program had then.
        std::istringstream lines(forks);
        for (std::string threads; std::getline(lines, threads);) EXPECT_EQ(threads, "1");
    }
}

TEST_F(Program, EndsAsAClosedWindowDoesWhenAnotherClientDestroysTheWindow) {
    const support::VirtualDisplay display(800, 600);
    Process app = start({}, {display.variable(), "SDL_VIDEODRIVER=x11"});
    const std::string window =
        display.xdotool({"search", "--sync", "--onlyvisible", "--class", "tesselor-pro"});
    display.xdotool({"windowclose", window});
    EXPECT_EQ(app.wait(), 0);
    EXPECT_EQ(app.output(), "");
}

TEST_F(Program, SaysInOneLineOfItsOwnThatItHasNoSoundCard) {
    // Straight to the sound card, as where no sound server runs. A machine that has a card plays, and says
    // nothing.
    const support::VirtualDisplay display(800, 600);
    Process app = start({}, {display.variable(), "SDL_VIDEODRIVER=x11"}, "alsa");
    display.xdotool({"search", "--sync", "--onlyvisible", "--class", "tesselor-pro"});
    eventually([&] { return !app.output().empty(); }, 3s);
    app.signal(SIGTERM);
    EXPECT_EQ(app.wait(), 0);
    EXPECT_THAT(
        app.output(),
        testing::AnyOf(testing::IsEmpty(), testing::MatchesRegex("sound device: cannot be opened[^\n]*\n")));
}

TEST_F(Program, SaysSoWhenThereIsNoDisplay) {
    Process app = start({}, {"DISPLAY=", "SDL_VIDEODRIVER=x11"});
    EXPECT_EQ(app.wait(), 1);
    EXPECT_THAT(app.output(), testing::StartsWith("vorpeld: cannot open a window"));
}

TEST_F(Program, KilledAtAnyMomentOfItsStartItStartsAgainAndHasLostNothing) {
    // A database this large keeps the copy going long enough to be hit.
    const fs::path assets = folder / "assets";
    support::linkFiles(support::bakedAssets(), assets);
    const std::string questions = *engine::readFile(assets / "velmo_v2.db") + std::string(24 << 20, 'q');
    fs::remove(assets / "velmo_v2.db");
    engine::writeFile(assets / "velmo_v2.db", questions);
    const fs::path copy = data / "velmo_v2.db";
    const auto isCopying = [&] {
        return std::ranges::any_of(fs::directory_iterator(data),
                                   [](const auto& entry) { return entry.path().stem() == "velmo_v2.db"; });
    };

    std::mt19937 chance(7);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        if (round % 2 == 0) fs::remove_all(data);
        fs::remove(copy);
        const int before = std::max(stored("appUseTime_new"), 0);
        Process victim = start({"--assets", assets}, {"SDL_VIDEODRIVER=dummy"});
        // In turn: while it sets its store up, while the menu writes, and while it copies.
        ASSERT_TRUE(eventually([&] {
            if (!engine::fileExists(data / "store.db")) return false;
            return round % 3 == 0 || (round % 3 == 1 ? stored("appUseTime_new") > before
                                                     : isCopying() || engine::fileExists(copy));
        }));
        std::this_thread::sleep_for(std::chrono::microseconds(chance() % 8000));
        const int seen = std::max(stored("appUseTime_new"), before);
        victim.signal(SIGKILL);
        victim.wait();

        const int kept = std::max(stored("appUseTime_new"), 0);
        EXPECT_GE(kept, seen);
        Process next = start({"--assets", assets}, {"SDL_VIDEODRIVER=dummy"});
        ASSERT_TRUE(eventually([&] { return stored("appUseTime_new") > kept; })) << next.output();
        next.signal(SIGTERM);
        EXPECT_EQ(next.wait(), 0);
        EXPECT_EQ(next.output(), "");
        EXPECT_TRUE(engine::readFile(copy) == questions);
        EXPECT_FALSE(std::ranges::any_of(fs::directory_iterator(data), [](const auto& entry) {
            return entry.path().filename().string().starts_with("velmo_v2.db.draft");
        })) << "a draft of a killed copy is left over";
        EXPECT_EQ(stored("isConsentPending"), 1);
    }
}

}  // namespace
