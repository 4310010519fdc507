#include "engine/engine.h"

namespace engine {
namespace {

Engine* current = nullptr;

// After a stall the game goes on where it was, instead of racing through what it missed.
constexpr Seconds longestStep = 0.25s;

std::filesystem::path storeFileIn(const FileUtils& files) {
    // If this fails, the store says so.
    std::error_code ignored;
    std::filesystem::create_directories(files.writableFolder, ignored);
    return files.writablePath("store.db");
}

}  // namespace

Engine::Engine(EngineSettings chosen, Platform& platform, Audio& audio)
    : settings(std::move(chosen)),
      platform(platform),
      audio(audio),
      store(storeFileIn(settings.files)),
      http(mailbox, settings.caFile),
      textures(settings.files.assetFolder, mailbox),
      input(director) {
    current = this;
    fitPicturesTo(settings.winSize);
}

void Engine::fitPicturesTo(Size pixels) {
    const float scale =
        std::max(pixels.width / settings.designSize.width, pixels.height / settings.designSize.height);
    textures.setDensity(TextureCache::densityFor(scale));
}

Engine::~Engine() {
    // The scenes go while everything that they use still stands.
    director.runWithScene(nullptr);
    current = nullptr;
}

void Engine::step(Seconds dt) {
    if (!director.isAnimating() || director.hasEnded()) return;
    mailbox.deliver();
    input.refresh();
    director.step(std::min(dt, longestStep));
}

Size winSize() {
    return current->settings.winSize;
}

const FileUtils& files() {
    return current->settings.files;
}

Platform& platform() {
    return current->platform;
}

Audio& audio() {
    return current->audio;
}

KeyValueStore& store() {
    return current->store;
}

Configuration& strings() {
    return current->strings;
}

Bridge& bridge() {
    return current->bridge;
}

HttpClient& http() {
    return current->http;
}

TextureCache& textures() {
    return current->textures;
}

Director& director() {
    return current->director;
}

}  // namespace engine
