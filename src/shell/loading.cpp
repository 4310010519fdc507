/*
 * Preloads the shared pictures while showing a percentage, then opens the menu and starts
 * preparing the question database. init() requests the pictures and each one reports to
 * loadingCallBack(), whose last call moves on. preDBThread() then works without the scene and
 * returns the path to read the questions from: the writable copy if it passes the check, otherwise
 * the shipped file.
 */
#include "shell/loading.h"

#include "engine/resource/texture_cache.h"
#include "engine/service/audio.h"
#include "engine/service/log.h"
#include "shell/main_menu.h"
#include "shell/question_database.h"
#include "ui/effects.h"
#include "ui/sound.h"

namespace shell {
namespace {

// The 38 single names and the 37 numbered ones make 75 pictures, and the length of this list is
// what the percentage is measured against.
std::vector<std::string> sharedPictures() {
    std::vector<std::string> names;
    // clang-format off
    for (const char* name : {
             "btn_exit", "btn_fallback", "btn_main", "btn_next", "btn_prev", "btn_retry", "btn_sound_close",
             "btn_sound_open", "btn_start", "btn_start1",
             "ball", "ball_selected", "game_bushu", "game_gate", "game_jilu", "game_time", "game_star",
             "game_top", "game_top_small",
             "gatebg", "menubg", "progess", "progessbg", "resultbg", "resultbg_fail", "resultbg_finish",
             "resultbg_success", "sunshine",
             "yszc_bg", "yszc_btn_cancel", "yszc_btn_ok", "yszc_showbtn1", "yszc_showbtn2", "yszc_blackbg",
             "yszc_btn_back", "yszc_btn_second_exit", "yszc_btn_second_ok", "yszc_btn_second_base"}) {
        names.push_back(std::string(name) + ".png");
    }
    // clang-format on
    const std::pair<const char*, int> series[]{
        {"bigboom_", 3}, {"fog_", 4}, {"title_", 5}, {"firework", 6}, {"gatebg_", 19}};
    for (const auto& [prefix, count] : series) {
        for (int n = 1; n <= count; ++n) names.push_back(ui::numbered(prefix, n));
    }
    return names;
}

constexpr const char* background = "menubg.png";

}  // namespace

void LoadingSence::prefetchBackground() {
    engine::textures().prefetch(background);
}

bool LoadingSence::init() {
    ui::background(*this, background);
    ui::label(*this, ui::text("loading"), {.size = 30}, {.at = {50, 55}});
    progressLabel_ = &ui::label(*this, "0%", {.size = 30}, {.at = {50, 48}});

    const auto pictures = sharedPictures();
    // Set before the first request, as is the label, because loadingCallBack() divides by the
    // total and may be called as soon as a picture is ready.
    total_ = int(pictures.size());
    for (const std::string& name : pictures) {
        // The weak pointer keeps a late picture from touching a scene that is gone. It needs the
        // scene to be held by a shared_ptr already, so this cannot move into the constructor.
        engine::textures().preload(name, [this, alive = weak_from_this()](const engine::TexturePtr&) {
            if (!alive.expired()) loadingCallBack();
        });
    }
    engine::audio().preloadEffect(ui::clickSound);
    return true;
}

void LoadingSence::loadingCallBack() {
    ++loaded_;
    // Whole percent, rounded down: of 75 pictures, 37 give 49% and 74 give 98%, so 100% appears
    // only with the last.
    progressLabel_->setText(std::to_string(loaded_ * 100 / total_) + "%");
    if (loaded_ < total_) return;
    goTo(ui::Transition::None, MenuSence::createScene);
    // The job gets its own copy of the file paths and does not capture this, so it can go on after
    // the scene has been replaced.
    startQuestionDatabaseCopy([files = engine::files()] { return preDBThread(files); });
}

// An empty fault means the file is usable. A faulty writable copy is removed and made anew; if it
// cannot be removed, or the new copy fails, the shipped path is returned.
std::filesystem::path LoadingSence::preDBThread(const engine::FileUtils& files) {
    auto copy = files.writablePath(questionDatabase);
    auto shipped = files.assetPath(questionDatabase);
    constexpr const char* readShipped = ", so the teasers are read where they ship";
    if (isFileExistInWritablePath(files, questionDatabase)) {
        // Checked on this thread, so that the launch does not wait for it.
        const std::string fault = questionDatabaseFault(copy);
        if (fault.empty()) return copy;
        std::error_code error;
        // With an error code, a failed removal is reported there instead of being thrown.
        std::filesystem::remove(copy, error);
        engine::log::problem(
            copy, fault + (error ? std::string("; it cannot be removed") + readShipped : "; copied again"));
        if (error) return shipped;
    }
    // Checked before it is copied, so that a damaged one is not copied again at every start.
    if (const std::string fault = questionDatabaseFault(shipped); !fault.empty()) {
        engine::log::problem(shipped, fault);
        return shipped;
    }
    if (!copyFileToWritablePath(files, questionDatabase)) {
        engine::log::problem(shipped, "cannot be copied to " + files.writableFolder.string() + readShipped);
        return shipped;
    }
    // A copy that was made may still be refused, as a name too long for SQLite is.
    if (const std::string fault = questionDatabaseFault(copy); !fault.empty()) {
        engine::log::problem(copy, fault + readShipped);
        return shipped;
    }
    return copy;
}

bool LoadingSence::isFileExistInWritablePath(const engine::FileUtils& files, const std::string& name) {
    return engine::fileExists(files.writablePath(name));
}

bool LoadingSence::copyFileToWritablePath(const engine::FileUtils& files, const std::string& name) {
    const auto bytes = engine::readFile(files.assetPath(name));
    // A failed read ends here, before anything is written.
    return bytes && engine::writeFile(files.writablePath(name), *bytes);
}

}  // namespace shell
