#include <cstdio>

#include <malloc.h>

#include "app/app_delegate.h"
#include "engine/backend/desktop.h"
#include "engine/backend/mixer_audio.h"
#include "engine/service/log.h"
#include "host/options.h"
#include "shell/consent.h"
#include "shell/loading.h"

namespace {

/// On a phone the activity starts outside services once the user agrees. A desktop has none to start.
struct Activity {};

void offerActivity(engine::Bridge& bridge) {
    bridge.defineStatic(shell::consent::rtnActivity, [] { return Activity{}; });
    bridge.define(shell::consent::isUserAgreeYszc, [](const std::any&, const std::any& agree) {
        engine::log::debug("activity", std::any_cast<bool>(agree) ? "consent given" : "consent not given");
    });
}

/// Every screen frees a few pictures and decodes a few more. By default the C library would hand each
/// of them back to the system and fault its pages in again, which takes longer than the decoding.
void keepFreedMemory() {
    ::mallopt(M_MMAP_THRESHOLD, 8 << 20);
    ::mallopt(M_TRIM_THRESHOLD, 16 << 20);
    ::mallopt(M_ARENA_MAX, 1);
}

void play(const host::Options& options) {
    keepFreedMemory();
    shell::LoadingSence::objNum = options.games;
    shell::webAddresses = options.web;

    const engine::FileUtils& files = options.engine.files;
    engine::Desktop desktop({"益智百宝箱", files.assetPath("icon.png"), options.engine.winSize});
    engine::MixerAudio audio(files.assetFolder);
    // Opening the window changes settings that the sound thread reads.
    desktop.whenViewExists([&audio] { audio.open(); });
    engine::Engine engine(options.engine, desktop, audio);
    offerActivity(engine.bridge);
    desktop.run(engine, app::nativeEntry());
    // Requests under way may keep the process a little longer than its window.
    audio.stopMusic();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const auto options = host::readOptions(argc, argv);
        if (const auto* exit = std::get_if<host::Exit>(&options)) return exit->status;
        play(std::get<host::Options>(options));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vorpeld: %s\n", error.what());
        return 1;
    }
}
