#pragma once

#include "engine/resource/configuration.h"
#include "engine/resource/file_utils.h"
#include "engine/resource/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/input.h"
#include "engine/service/audio.h"
#include "engine/service/bridge.h"
#include "engine/service/http_client.h"
#include "engine/service/key_value_store.h"
#include "engine/service/platform.h"

namespace engine {

struct EngineSettings {
    Size winSize{480, 800};
    /// The window size that pictures are drawn for at their first density. A window with more pixels
    /// takes them at a higher one.
    Size designSize{480, 800};
    FileUtils files;
    std::string caFile;
};

/// Owns the parts of the layer. Whoever hosts it hands in time and input from outside.
/// There is one at a time, and screens reach its parts through `director()`, `store()` and the like.
class Engine {
public:
    Engine(EngineSettings settings, Platform& platform, Audio& audio);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Has the pictures drawn for a window of this many pixels.
    void fitPicturesTo(Size pixels);

    /// One frame, without drawing: completions from other threads, then actions and timers.
    void step(Seconds dt);

    const EngineSettings settings;
    Platform& platform;
    Audio& audio;
    Mailbox mailbox;
    KeyValueStore store;
    Configuration strings;
    Bridge bridge;
    HttpClient http;
    TextureCache textures;
    Director director;
    Input input;
};

}  // namespace engine
