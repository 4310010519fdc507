#include <thread>

#include "engine/service/key_value_store.h"
#include "measure.h"
#include "shell/levels/list_table.h"
#include "support/all_screens.h"

namespace bench {
namespace {

using engine::Vec2;
using support::Process;
using support::VirtualDisplay;

constexpr auto transition = 1200ms;

/// Where a place on the window lies on a display of its own size.
Vec2 onDisplay(Vec2 percent, int density) {
    return Vec2{percent.x * 4.8f, 800 - percent.y * 8} * float(density);
}

Process::Words environment(const VirtualDisplay& display) {
    return {display.variable(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"};
}

struct Launch {
    double milliseconds = 0;
    double megabytes = 0;
};

struct Starter {
    Process::Words command;
    /// Whether the probe shows that the program has drawn what it is timed to.
    std::function<bool(engine::Color)> isShown;
    std::vector<double> times;
    double peak = 0;
};

/// From starting each process until `isShown` sees its picture on the display. The programs take turns,
/// so that the machine's ups and downs fall on both alike.
std::vector<Launch> measureLaunches(const VirtualDisplay& display, std::vector<Starter> starters,
                                    Vec2 probe) {
    for (int run = 0; run < 9; ++run) {
        for (Starter& starter : starters) {
            support::eventually([&] { return display.colorAt(probe) == engine::black; });
            std::optional<Process> process;
            starter.times.push_back(millisecondsOf([&] {
                process.emplace(starter.command, environment(display));
                if (!support::eventually([&] { return starter.isShown(display.colorAt(probe)); })) {
                    throw std::runtime_error(starter.command[0] + " showed nothing: " + process->output());
                }
            }));
            starter.peak = megabytes(process->pid(), "VmHWM");
        }
    }
    std::vector<Launch> launches;
    launches.reserve(starters.size());
    for (const Starter& starter : starters) launches.push_back({median(starter.times), starter.peak});
    return launches;
}

void clickAndWait(const VirtualDisplay& display, int density, Vec2 percent) {
    display.click(onDisplay(percent, density));
    std::this_thread::sleep_for(transition);
}

/// From the game list into the first level of every game, and back.
void tourAllGames(const VirtualDisplay& display, int density, engine::KeyValueStore& store) {
    const std::vector<int>& games = support::allGames();
    for (std::size_t card = 0; card < games.size(); ++card) {
        const int game = games[card];
        clickAndWait(display, density, {50, 45});
        if (store.getInt("savedItemNo") != int(card) + 1) throw std::runtime_error("the tour lost its way");
        const bool hasList = support::levelCountOf(game) > 1;
        if (hasList)
            clickAndWait(display, density,
                         game == 583 ? Vec2{50, 40} : shell::levelListRow(game).icons.slots[0]);
        std::this_thread::sleep_for(500ms);
        // The game list then comes back with the next card in its middle.
        store.setInt("savedItemNo", int(card) + 2);
        for (int screensUp = hasList ? 2 : 1; screensUp > 0; --screensUp) {
            display.xdotool({"key", "Escape"});
            std::this_thread::sleep_for(transition);
        }
    }
}

/// The peak memory of the program on the main menu while its window is made larger and smaller again
/// `crossings` times across the line between the two densities, about once a frame.
double peakOverCrossings(const VirtualDisplay& display, int crossings) {
    const support::TempFolder data;
    engine::KeyValueStore(data / "store.db").setInt("appUseTime_new", 1);
    const Process app({support::program(), "--data-dir", data.path(), "--size", "480x800"},
                      environment(display));
    const std::string window =
        display.xdotool({"search", "--sync", "--onlyvisible", "--class", "tesselor-pro"});
    display.xdotool({"windowmove", window, "0", "0"});
    if (!support::eventually([&] { return display.colorAt(onDisplay({5.5f, 7.3f}, 1)).r > 200; }))
        throw std::runtime_error("the main menu did not show: " + app.output());
    std::this_thread::sleep_for(transition);
    // In one run of xdotool, so that the sizes follow one another a frame apart.
    Process::Words resizes;
    for (int crossing = 0; crossing < crossings; ++crossing) {
        if (crossing > 0) resizes.insert(resizes.end(), {"sleep", "0.025"});
        const bool larger = crossing % 2 == 0;
        resizes.insert(resizes.end(),
                       {"windowsize", window, larger ? "960" : "480", larger ? "1600" : "800"});
    }
    display.xdotool(resizes);
    // The last changeover comes in.
    std::this_thread::sleep_for(2 * transition);
    return megabytes(app.pid(), "VmHWM");
}

}  // namespace

void measureDensityCrossings(const VirtualDisplay& display) {
    std::vector<double> once;
    std::vector<double> often;
    for (int run = 0; run < 3; ++run) {
        once.push_back(peakOverCrossings(display, 1));
        often.push_back(peakOverCrossings(display, 40));
    }
    reportRatio("peak memory over 40 crossings of the density line", median(often), median(once), 1.2, "MB");
}

double measureWholeProgram(const VirtualDisplay& display, int density, double memoryLimit) {
    const support::TempFolder data;
    engine::KeyValueStore store(data / "store.db");
    store.setInt("appUseTime_new", 1);
    const std::string width = std::to_string(480 * density);
    const std::string height = std::to_string(800 * density);
    const Process::Words command{support::program(), "--data-dir",        data.path(), "--games", "19",
                                 "--size",           width + "x" + height};
    const std::string suffix = density == 1 ? "" : " at " + std::to_string(density) + "x";
    const std::string background = density == 1 ? "menubg.png" : std::to_string(density) + "x/menubg.png";

    // The red face of the exit button, which the loading screen does not have.
    const Vec2 probe = onDisplay({5.5f, 7.3f}, density);
    const auto launches =
        measureLaunches(display,
                        {{{VORPELD_BARE_WINDOW, support::bakedAssets() / background, width, height},
                          [](engine::Color color) { return color != engine::black; }},
                         {command, [](engine::Color color) { return color.r > 200 && color.g < 130; }}},
                        probe);
    const Launch& floor = launches[0];
    const Launch& launch = launches[1];
    reportRatio("launch to the main menu" + suffix, launch.milliseconds, floor.milliseconds, 2);

    const Process app(command, environment(display));
    std::this_thread::sleep_for(transition);
    display.xdotool({"search", "--sync", "--onlyvisible", "--class", "tesselor-pro", "windowfocus"});
    clickAndWait(display, density, {50, 23});
    if (density == 1) {
        const double before = processorSeconds(app.pid());
        std::this_thread::sleep_for(5s);
        reportExcess("processor on a still screen, with music",
                     (processorSeconds(app.pid()) - before) / 5 * 100, 0, 2, "%");
    }

    tourAllGames(display, density, store);
    const double peak = megabytes(app.pid(), "VmHWM");
    reportExcess("peak memory over all 19 games" + suffix, peak, floor.megabytes, memoryLimit, "MB");
    return peak - floor.megabytes;
}

}  // namespace bench
