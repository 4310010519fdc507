#pragma once

#include <functional>
#include <future>
#include <unordered_map>

#include "engine/resource/texture.h"
#include "engine/service/worker.h"

namespace engine {

class TextureCache {
public:
    using Completion = std::function<void(const TexturePtr&)>;
    static constexpr std::size_t defaultBudget = 4 << 20;

    /// `budget` is how many bytes of pictures that nothing shows any more are kept for next time.
    TextureCache(std::filesystem::path folder, Mailbox& mailbox, std::size_t budget = defaultBudget);

    /// Never null: a file that cannot be read is reported and gives an empty texture.
    TexturePtr load(const std::string& name);
    /// Null unless the picture is loaded already.
    TexturePtr find(const std::string& name) const;

    /// Loads in the background and keeps the picture for good, a large one packed. `completion` runs in
    /// a later frame, whatever came of the load.
    void preload(const std::string& name, Completion completion);
    /// Starts reading and decoding a picture on the loader, for a `load` that is to come soon.
    void prefetch(const std::string& name);
    /// Blocks until every preload has its completion waiting for the next frame.
    void waitForPreloads(Seconds atMost = 1h) { loader_.waitUntilIdle(atMost); }

    /// Drops unused pictures beyond the budget, the longest unused first. Preloaded ones are only packed.
    void trim();

private:
    struct Entry {
        std::shared_ptr<Texture> texture;
        bool preloaded = false;
        std::uint64_t lastUse = 0;
    };

    std::filesystem::path folder_;
    Mailbox& mailbox_;
    std::size_t budget_;
    /// The texture of a prefetched picture, unless another way of loading it came first.
    std::shared_ptr<Texture> prefetched(const std::string& name);

    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<std::string, std::future<std::shared_ptr<Texture>>> prefetched_;
    std::uint64_t uses_ = 0;
    Worker loader_;
};

TextureCache& textures();

}  // namespace engine
