#include <fmt/format.h>
#include <malloc.h>
#include <sqlite3.h>

#include "engine/backend/window.h"
#include "measure.h"
#include "shell/game_list.h"
#include "shell/loading.h"
#include "shell/question_database.h"
#include "shell/routes.h"
#include "support/all_screens.h"
#include "support/driver.h"

namespace bench {
namespace {

using engine::Transition;
using support::KnownScreen;

// A level from the middle of the larger games.
constexpr int pick = 11;

/// The app on the virtual clock, shown in a real window.
class Bench : public support::Driver {
public:
    explicit Bench(engine::Size size = {480, 800})
        : window_{"bench", support::bakedAssets() / "icon.png", size} {
        settings.winSize = size;
        start();
    }

    /// As a user's start leaves it: only the shared pictures are loaded.
    void start() {
        launch();
        engine::store().setBool("isConsentPending", false);
        shell::LoadingSence::objNum = shell::GateSence::gameCount;
    }

    bool frame() {
        wait(0.025s);
        return window_.show(engine::director().describe());
    }

    /// A full-window picture with alpha, blended and presented.
    double frameFloor() {
        const engine::Size size = settings.winSize;
        const float scale = size.width / 480;
        engine::DrawItem item{.content = engine::SpriteFrame::whole("resultbg.png"),
                              .transform = {{scale, 0}, {0, -scale}, {0, size.height}}};
        // Another owner every time, or the canvas would see that there is nothing to do.
        const std::array<char, 2> owners{};
        std::vector<double> times;
        for (std::size_t i = 0; i < 400; ++i) {
            item.owner = &owners[i % 2];
            times.push_back(millisecondsOf([&] { window_.show({{item}}); }));
        }
        return median(times);
    }

    /// Making the screen and showing its first frame.
    double buildTime(const KnownScreen& screen) {
        std::vector<double> times;
        for (int run = 0; run < 3; ++run) {
            start();
            times.push_back(millisecondsOf([&] {
                open(screen.make(pick));
                frame();
            }));
        }
        return median(times);
    }

    /// Over the frames that draw anything; nothing for a still screen. In a game or a list of cards,
    /// a finger keeps working on the middle of the screen.
    std::optional<double> playFrameTime(const KnownScreen& screen) {
        const bool touched = screen.name.starts_with("game") || screen.name == "list_583";
        open(screen.make(pick));
        frame();
        std::vector<double> times;
        for (int i = 0; i < 400 && !engine::director().transition(); ++i) {
            const int step = i % 40;
            const support::At finger{35 + i / 13 + step / 5, 30 + i / 15 + step};
            if (touched && step <= 20) step == 0 ? press(finger) : step == 20 ? lift() : slideTo(finger);
            bool drew = false;
            const double time = millisecondsOf([&] { drew = frame(); });
            if (drew) times.push_back(time);
        }
        return times.empty() ? std::nullopt : std::optional(median(times));
    }

    double transitionFrameTime(Transition transition, const KnownScreen& from, const KnownScreen& to) {
        open(from.make(pick));
        frame();
        engine::director().replaceScene(*engine::director().runningScene(), transition,
                                        [&] { return to.make(pick); });
        std::vector<double> times;
        while (engine::director().transition()) times.push_back(millisecondsOf([&] { frame(); }));
        return median(times);
    }

    /// How much the heap grows over the second half of a run of screens.
    void reportGrowth(const std::string& what, int count, const std::function<engine::ScenePtr(int)>& make) {
        const auto visit = [&](int from, int to) {
            for (int i = from; i < to; ++i) {
                open(make(i));
                frame();
            }
        };
        const auto heapAfter = [&](int from, int to) {
            visit(from, to);
            // The same few screens before each reading leave the same things in the caches.
            visit(1, 20);
            const struct mallinfo2 heap = ::mallinfo2();
            return double(heap.uordblks + heap.hblkhd) / (1 << 20);
        };
        const double halfway = heapAfter(0, count / 2);
        reportExcess(what, heapAfter(count / 2, count), halfway, 2, "MB");
    }

private:
    engine::Window window_;
};

const KnownScreen& named(const std::vector<KnownScreen>& screens, const std::string& name) {
    return *std::find_if(screens.begin(), screens.end(),
                         [&](const auto& screen) { return screen.name == name; });
}

void growQuestionDatabase() {
    const auto database =
        engine::sqlite::open(engine::files().writablePath(shell::questionDatabase), SQLITE_OPEN_READWRITE);
    sqlite3_exec(database.get(),
                 "INSERT INTO t_list(ask, answer) SELECT a.ask, a.answer FROM t_list a, t_list b"
                 " LIMIT 100000 - (SELECT count(*) FROM t_list)",
                 nullptr, nullptr, nullptr);
}

/// Opens a window on the display, which the bench draws into itself.
class Session {
public:
    explicit Session(const support::VirtualDisplay& display) {
        ::setenv("DISPLAY", display.name().c_str(), 1);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_Init(SDL_INIT_VIDEO);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() { SDL_Quit(); }
};

const std::pair<Transition, const char*> transitions[]{
    {Transition::Fade, "fade"},          {Transition::FadeDown, "fade-down"},
    {Transition::FlipX, "flip"},         {Transition::SlideInLeft, "slide"},
    {Transition::SplitColumns, "split"}, {Transition::RotoZoom, "roto-zoom"}};

/// The names of the `count` largest figures, largest first.
std::vector<std::string> largest(std::vector<std::pair<double, std::string>> figures, std::size_t count) {
    std::ranges::sort(figures, std::greater{});
    std::vector<std::string> names;
    for (std::size_t i = 0; i < std::min(count, figures.size()); ++i) names.push_back(figures[i].second);
    return names;
}

}  // namespace

Slowest measureScreens(const support::VirtualDisplay& display) {
    const Session session(display);
    Bench app;
    const auto screens = support::allScreens();
    const double floor = app.frameFloor();

    std::vector<std::pair<double, std::string>> frames;
    for (const KnownScreen& screen : screens) {
        // The loading screen is gone within a frame or two; the launch time covers it.
        if (screen.name == "loading") continue;
        const auto time = app.playFrameTime(screen);
        reportRatio("frame: " + screen.name + (time ? "" : " (still: no redraw)"), time.value_or(0), floor,
                    6);
        frames.emplace_back(time.value_or(0), screen.name);
    }
    std::vector<std::pair<double, std::string>> changes;
    for (const auto& [transition, name] : transitions) {
        // Between the two screens that move the most.
        const double time =
            app.transitionFrameTime(transition, named(screens, "menu"), named(screens, "game_4"));
        reportRatio(fmt::format("transition frame: {}", name), time, floor, 12);
        changes.emplace_back(time, name);
    }
    for (const KnownScreen& screen : screens)
        reportRatio("build: " + screen.name, app.buildTime(screen), floor, 40);

    app.reportGrowth("heap: 560 picture levels, second half", 560,
                     [](int i) { return shell::routes.play(596, i + 1); });
    app.reportGrowth("heap: 1000 screens, second half", 1000,
                     [&](int i) { return screens[i % screens.size()].make(i); });

    growQuestionDatabase();
    engine::store().setInt("curentPageNo_game613", 1000);
    reportRatio("build: game_613, last of 100,000 rows", app.buildTime(named(screens, "game_613")), floor,
                100);
    return {largest(frames, 3), largest(changes, 2)};
}

void measureDenseFrames(const support::VirtualDisplay& display, const Slowest& slowest) {
    const Session session(display);
    Bench app({960, 1600});
    const auto screens = support::allScreens();
    const double floor = app.frameFloor();
    for (const std::string& name : slowest.screens) {
        const auto time = app.playFrameTime(named(screens, name));
        reportRatio("frame at 2x: " + name + (time ? "" : " (still: no redraw)"), time.value_or(0), floor, 6);
    }
    for (const auto& [transition, name] : transitions) {
        if (std::ranges::find(slowest.transitions, name) == slowest.transitions.end()) continue;
        const double time =
            app.transitionFrameTime(transition, named(screens, "menu"), named(screens, "game_4"));
        reportRatio(fmt::format("transition frame at 2x: {}", name), time, floor, 12);
    }
}

}  // namespace bench
