/*
 * Runs the app for tests by feeding touches and keys to the engine's input, stepping the engine by
 * fixed frames and reading back what the director describes for drawing. A restart takes the old
 * engine down, resets the process-wide statics and builds a new engine over the same folder, so
 * nothing obtained from the old engine may be used afterwards. The engine is stepped in
 * `waitUntil` alone, and the other waits and drags go through it. Painting is separate: pictures
 * and texts can be looked up without any render.
 */
#include "support/driver.h"

#include <cstdio>
#include <utility>

#include <cairo.h>

#include "app/app_delegate.h"
#include "app/wiring.h"
#include "engine/render/cairo.h"
#include "shell/loading.h"
#include "shell/main_menu.h"
#include "shell/question_database.h"
#include "shell/web.h"
#include "ui/sound.h"

namespace support {
namespace {

namespace fs = std::filesystem;

// One step of the virtual clock; 40 of them make a second.
constexpr Seconds frame = 0.025s;

/// As a new process starts: until the next copy has run, the browser reads the writable folder. A copy
/// that gives no file stands for none having run.
void forgetQuestionDatabaseCopy() {
    shell::startQuestionDatabaseCopy([] { return fs::path(); });
    shell::waitForQuestionDatabaseCopy();
}

/// What a new process would start with.
void resetStatics() {
    GameUtil::isSoundOpen = GameUtil::isEffectOpen = true;
    shell::MenuSence::baseModeConfirmShowdCount = 0;
    shell::LoadingSence::objNum = 8;
    shell::webAddresses = {};
    forgetQuestionDatabaseCopy();
}

template <class Content, class Name>
std::vector<Driver::Seen> seenOf(const engine::DrawList& list, Name nameOf) {
    const auto window = engine::Rect::of(engine::winSize());
    std::vector<Driver::Seen> seen;
    for (const engine::DrawItem& item : list) {
        const auto* content = std::get_if<Content>(&item.content);
        if (!content || item.opacity <= 0) continue;
        const engine::Rect bounds = item.transform.bounds(item.extent());
        // An item with a clip is tested against that clip, and one without against the whole
        // window.
        if (bounds.intersects(item.clip.value_or(window))) seen.push_back({nameOf(*content), bounds});
    }
    return seen;
}

engine::Vec2 placeAmong(const std::vector<Driver::Seen>& all, const std::string& name) {
    // Searched from the back, since what is drawn last lies on top.
    const auto found =
        std::find_if(all.rbegin(), all.rend(), [&](const auto& seen) { return seen.name == name; });
    if (found == all.rend()) throw std::runtime_error(name + " is not shown");
    return found->bounds.centre();
}

}  // namespace

Driver::Driver() {
    settings.files = {bakedAssets(), folder_ / "data"};
    if (const char* size = std::getenv("VORPELD_TEST_SIZE")) {
        // "600x900" sets both sides; text that stops matching after the first number leaves the
        // height as it was.
        std::sscanf(size, "%fx%f", &settings.winSize.width, &settings.winSize.height);
    }
    restart();
}

Driver::~Driver() {
    shutDown();
    // The log's callback holds `this`, so it must be gone before the members are. It goes after
    // the shutdown, so that lines logged on the way down still have a place.
    engine::log::redirect({});
}

void Driver::shutDown() {
    shell::waitForQuestionDatabaseCopy();
    // Without this, `render` would go on using a renderer made for the old window size.
    renderer_.reset();
    engine_.reset();
}

void Driver::restart() {
    shutDown();
    // Set before the engine is built, so that problems met while building it are caught too. Lines
    // not yet asked for stay in the list across restarts.
    engine::log::redirect([this](engine::log::Level level, const std::string& line) {
        const std::scoped_lock lock(problemsMutex_);
        if (level == engine::log::Level::Problem) problems_.push_back(line);
    });
    resetStatics();
    // Effects not yet asked for are forgotten here, while `platform` keeps its state across
    // restarts.
    audio = {};
    engine_ = std::make_unique<engine::Engine>(settings, platform, audio);
    application_ = &app::nativeEntry();
    engine_->strings.load(settings.files.assetPath("strings.plist"));
    shell::routes = app::allRoutes();
}

void Driver::restart(engine::Size windowSize) {
    settings.winSize = windowSize;
    restart();
}

void Driver::launch() {
    restart();
    application_->onChooseContextAttributes();
    application_->onLaunch();
    // Preloading takes real time, which the virtual clock does not measure, so it is waited for
    // before the first frame is stepped.
    engine_->textures.waitForPreloads();
    wait(frame);
    shell::waitForQuestionDatabaseCopy();
}

void Driver::replaceAsset(const std::string& name, const std::optional<std::string>& content) {
    const fs::path changed = folder_ / "assets";
    // The links are made once. Later calls find the folder in use and change only their own file,
    // so earlier replacements stay; linking again would fail on names that already exist.
    if (settings.files.assetFolder != changed) {
        linkFiles(settings.files.assetFolder, changed);
        settings.files.assetFolder = changed;
    }
    // The entry may be a link to a baked asset. Writing without removing it first could go through
    // the link and change the baked file itself.
    fs::remove(changed / name);
    if (content) engine::writeFile(changed / name, *content);
    restart();
}

void Driver::open(engine::ScenePtr scene) {
    engine_->input.releaseTouch();
    engine_->director.runWithScene(std::move(scene));
}

void Driver::tap(At at) {
    press(at);
    lift();
}

void Driver::press(At at) {
    engine_->input.touchBegan(finger_ = at.point);
}

void Driver::slideTo(At at) {
    engine_->input.touchMoved(finger_ = at.point);
}

void Driver::lift() {
    engine_->input.touchEnded(finger_);
}

void Driver::drag(At from, At to, Seconds duration) {
    press(from);
    // The default 0.25s gives 10 steps, each a tenth of the way. A duration of under half a frame
    // rounds to 0 and is raised to one step, so the finger still arrives.
    const int steps = std::max(1, int(std::lround(duration / frame)));
    for (int step = 1; step <= steps; ++step) {
        // The last step takes the target itself, so that rounding cannot leave the finger beside
        // it.
        slideTo(step == steps ? to.point
                              : from.point + (to.point - from.point) * (float(step) / float(steps)));
        wait(frame);
    }
    lift();
}

void Driver::key(engine::Key key) {
    engine_->input.keyPressed(key);
    engine_->input.keyReleased(key);
}

void Driver::wait(Seconds duration) {
    waitUntil([] { return false; }, duration);
}

bool Driver::waitUntil(const std::function<bool()>& condition, Seconds limit) {
    // The condition is asked before the limit is checked, so one that already holds costs no time,
    // and one that comes true on the last step still counts. With a limit of 0.05s it is asked up
    // to three times, with two steps in between.
    for (Seconds passed{}; !condition(); passed += frame) {
        if (engine::hasReached(passed, limit)) return false;
        engine_->step(frame);
    }
    return true;
}

std::optional<engine::Transition> Driver::settle() {
    // Taken before the wait, because the director no longer has it afterwards. It is empty when no
    // change was under way, and it is returned even if the change outlasts the 5 seconds.
    const auto transition = engine_->director.transition();
    waitUntil([this] { return !engine_->director.transition(); }, 5s);
    return transition;
}

std::vector<Driver::Seen> Driver::pictures() const {
    return seenOf<engine::SpriteFrame>(engine_->director.describe().scene,
                                       [](const auto& shown) { return shown.texture->name(); });
}

std::vector<Driver::Seen> Driver::texts() const {
    return seenOf<engine::TextRun>(engine_->director.describe().scene,
                                   [](const auto& run) { return run.block->text(); });
}

int Driver::count(const std::string& picture) const {
    const auto all = pictures();
    return int(std::count_if(all.begin(), all.end(), [&](const Seen& seen) { return seen.name == picture; }));
}

bool Driver::showsText(const std::string& text) const {
    const auto all = texts();
    return std::any_of(all.begin(), all.end(), [&](const Seen& seen) { return seen.name == text; });
}

engine::Vec2 Driver::placeOf(const std::string& picture) const {
    return placeAmong(pictures(), picture);
}

engine::Vec2 Driver::placeOfText(const std::string& text) const {
    return placeAmong(texts(), text);
}

engine::Damage Driver::render() {
    const engine::Size size = engine_->settings.winSize;
    // Made at the first paint after a restart and then kept, so that later paints can be compared
    // with the one before.
    if (!renderer_) renderer_.emplace(size, int(size.width), int(size.height));
    return renderer_->render(engine_->director.describe());
}

void Driver::snapshot(const std::string& name) {
    // Painted even when no folder is set, so that later damage is the same with and without
    // screenshots.
    render();
    const char* folder = std::getenv("VORPELD_SCREENSHOTS");
    if (!folder) return;
    fs::create_directories(folder);
    cairo_surface_write_to_png(engine::cairo::wrap(pixels()).get(),
                               (fs::path(folder) / (name + ".png")).c_str());
}

std::vector<std::string> Driver::sounds() {
    return std::exchange(audio.effects, {});
}

std::vector<std::string> Driver::problems() {
    const std::scoped_lock lock(problemsMutex_);
    return std::exchange(problems_, {});
}

}  // namespace support
