// A player with no plan, who starts from every screen. The sanitizers are the judge.
// VORPELD_EVENTS sets how many events each start gets, and VORPELD_SEED another run of chance.

#include <climits>
#include <random>

#include "shell/game_list.h"
#include "shell/levels/stars.h"
#include "shell/loading.h"
#include "support/all_screens.h"
#include "support/app_test.h"
#include "ui/progress.h"

namespace {

namespace fs = std::filesystem;
using engine::Vec2;

// An unset variable gives the fallback; text that does not start with a number gives 0, as atoi
// does.
int setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

// Rolls chance for each event and acts on the screen that is open. The tests differ in what they
// do to the assets and the store before playing.
class RandomPlayer : public AppTest {
protected:
    /// `prepare` runs before each start, since the last one may have changed the store.
    void playEveryScreen(const std::function<void()>& prepare) {
        const int events = setting("VORPELD_EVENTS", 120);
        for (const support::KnownScreen& start : support::allScreens()) {
            SCOPED_TRACE(start.name);
            for (int event = 0; event < events; ++event) {
                // Left alone, the player would soon wander off or quit.
                if (event % 240 == 0 || hasEnded()) {
                    // With the default of 120 events, a start is made at event 0 and again
                    // whenever the program has ended. With 500 events there would be further
                    // starts at 240 and 480.
                    if (hasEnded()) restart();
                    shell::LoadingSence::objNum = shell::GateSence::gameCount;
                    prepare();
                    // The fake clock does not advance by itself, so each start is given a later
                    // second.
                    platform.time += 1;
                    open(start.make(below(1000)));
                }
                act();
                if (below(25) == 0) render();
            }
        }
    }

    // Stores the last level as the progress of each game with a paged list: 30 levels give 29.
    static void openAllLevels() {
        engine::store().setInt("appUseTime_new", 1);
        for (const int game : support::allGames()) {
            if (support::hasPagedList(game))
                engine::store().setInt(progressKey(game), support::levelCountOf(game) - 1);
        }
    }

    // The keys that the tests of stored values overwrite. Progress and star keys follow from the
    // games and levels; a new key of another kind has to be added to the list by hand.
    static std::vector<std::string> storedKeys() {
        std::vector<std::string> keys{"savedItemNo",          "itemId_game583",
                                      "appUseTime_new",       "isBaseMode",
                                      "isConsentPending",     "user_id",
                                      "user_comment",         "user_jubao_content",
                                      "user_jubao_contact",   "userInputWord_game613",
                                      "curentPageNo_game613", "userSelectItemIndex_game613",
                                      "point_game55",         "point_game596",
                                      "point_game598",        "point_game599",
                                      "userMaxSocre_game32"};
        for (const int game : support::allGames()) keys.push_back(progressKey(game));
        for (int level = 1; level <= support::levelCountOf(599); ++level)
            keys.push_back(shell::memoryQuizStarKey(level));
        return keys;
    }

    // Gives 0 to limit - 1. The limit must be above 0, since it divides.
    int below(int limit) { return int(chance_() % unsigned(limit)); }

private:
    static std::string progressKey(int game) { return ui::Levels{game}.progressKey(); }

    // Both coordinates run from -10 to 109 percent, so some places lie outside the window.
    Vec2 anywhere() { return At(below(120) - 10, below(120) - 10).point; }

    /// Mostly something that is shown: blind taps would hardly ever fill in an answer.
    Vec2 target() {
        const auto shown = pictures();
        return shown.empty() || below(5) == 0 ? anywhere() : shown[below(int(shown.size()))].bounds.centre();
    }

    // The thresholds share out 200 equally likely rolls: 0 to 79 tap, which is 40 percent, and 80
    // to 104 drag. Press, slide and lift are rolled apart, so a touch can stay down across other
    // events. The last two rolls, 198 and 199, tap and wait while the program is in the
    // background.
    void act() {
        // Among them are quotes and a percent sign, bytes that are not valid UTF-8, and 600
        // letters, more than the 500 characters that a text box takes.
        static const std::string texts[]{"谜", "a'\"%_\\", "😀\n", "\xE5\xFF", std::string(600, 'W')};
        const int roll = below(200);
        if (roll < 80) return tap(target());
        if (roll < 105) return drag(target(), target(), 0.025s * below(12));
        if (roll < 112) return press(target());
        if (roll < 119) return slideTo(anywhere());
        if (roll < 126) return lift();
        if (roll < 165) return wait(0.025s * below(20));
        if (roll < 180) return wait(0.25s * below(24));
        if (roll < 185) return type(platform.clipboard = texts[below(std::size(texts))]);
        if (roll < 187) return layer().input.textComposed(texts[below(std::size(texts))]);
        // Picks one of ten consecutive values from Backspace on, so it depends on the order of the
        // enumeration.
        if (roll < 192) return key(engine::Key(int(engine::Key::Backspace) + below(10)));
        if (roll < 194) return layer().input.wheel(anywhere(), float(below(21) - 10));
        if (roll < 196) return layer().input.releaseTouch();
        if (roll < 198) return back();
        application().onEnterBackground();
        tap(target());
        wait(0.1s);
        application().onEnterForeground();
    }

    // The seed is fixed unless the environment sets one, so a failing run can be repeated.
    std::mt19937 chance_{unsigned(setting("VORPELD_SEED", 1))};
};

struct RandomPlayerAtSize : RandomPlayer, testing::WithParamInterface<engine::Size> {};

TEST_P(RandomPlayerAtSize, BreaksNothingAndMissesNoAsset) {
    restart(GetParam());
    playEveryScreen(openAllLevels);
}

INSTANTIATE_TEST_SUITE_P(Windows, RandomPlayerAtSize,
                         testing::Values(engine::Size{480, 800}, engine::Size{720, 1280},
                                         engine::Size{333, 211}));

TEST_F(RandomPlayer, SurvivesWithoutAnyAssets) {
    const support::TempFolder empty;
    settings.files.assetFolder = empty.path();
    restart();
    playEveryScreen(openAllLevels);
    restart();
    EXPECT_THAT(problems(), Contains(HasSubstr("menubg.png")));
}

TEST_F(RandomPlayer, SurvivesTruncatedAssets) {
    const support::TempFolder cut;
    fs::copy(support::bakedAssets(), cut.path(), fs::copy_options::recursive);
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(cut.path())) {
        if (entry.is_regular_file()) files.push_back(entry);
    }
    // A directory is walked in no specified order. Sorting ties each random cut to the same file,
    // so that a seed gives the same damage again.
    std::ranges::sort(files);
    // Half of the pictures stay whole, so that there is something to tap on.
    for (const fs::path& file : files) {
        // Chance is asked about pictures alone; files of other kinds are all resized. The new
        // length lies between 0 and the full size, so a file may become empty or, rarely, keep its
        // length.
        if (file.extension() != ".png" || below(2) == 0)
            fs::resize_file(file, below(int(fs::file_size(file)) + 1));
    }
    settings.files.assetFolder = cut.path();
    restart();
    playEveryScreen(openAllLevels);
    restart();
    EXPECT_THAT(problems(), Contains(HasSubstr("strings.plist")));
}

struct RandomPlayerWithStoredNumber : RandomPlayer, testing::WithParamInterface<int> {};

// The levels are not opened first here, since the progress keys are themselves among those that
// get the extreme number.
TEST_P(RandomPlayerWithStoredNumber, UnderEveryKeyBreaksNothing) {
    playEveryScreen([] {
        for (const std::string& key : storedKeys()) engine::store().setInt(key, GetParam());
    });
}

INSTANTIATE_TEST_SUITE_P(Extremes, RandomPlayerWithStoredNumber, testing::Values(INT_MIN, INT_MAX));

TEST_F(RandomPlayer, SurvivesBrokenTextUnderEveryKey) {
    // The value starts with a byte that is not valid in UTF-8 and a format directive, and its 2000
    // digits fit no integer type.
    playEveryScreen([] {
        for (const std::string& key : storedKeys())
            engine::store().setString(key, "\xFF%s" + std::string(2000, '9'));
    });
}

}  // namespace
