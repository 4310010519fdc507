#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <unordered_map>

#include "engine/resource/texture.h"
#include "engine/service/worker.h"

namespace engine {

/// The pictures of one folder. Besides the design's own, a picture may be there at other densities,
/// in subfolders such as `2x/`; the cache reads the one density that the window needs.
class TextureCache {
public:
    using Completion = std::function<void(const TexturePtr&)>;
    static constexpr std::size_t defaultBudget = 4 << 20;
    /// The densest pictures there are, in pixels to a design pixel.
    static constexpr int densest = 2;

    /// The density that a window needs whose pixels are `scale` times the design's: the next one up,
    /// so that no picture is enlarged, or the densest there is.
    static int densityFor(float scale);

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

    /// Pictures loaded from now on come at this density. Those that are shown or preloaded are read
    /// again in the background and all change over in one later frame; until then they show as they
    /// were. Others are dropped, to be read again when they are loaded. A change that comes before the
    /// changeover is in stops it.
    void setDensity(int density);
    int density() const { return density_; }
    /// Counts the changeovers, which alter pictures without changing what a scene describes.
    std::uint64_t changeovers() const { return changeovers_; }

private:
    struct Entry {
        std::shared_ptr<Texture> texture;
        bool preloaded = false;
        std::uint64_t lastUse = 0;
    };
    /// Pictures being read again at a new density, to be adopted all in one frame.
    struct Changeover {
        struct Picture {
            std::string name;
            /// Not held: a picture that goes out of use meanwhile may be dropped, and is not read.
            std::weak_ptr<Texture> texture;
            Texture::Packing packing = Texture::Packing::Never;
            /// It is shown with its pixels now, so its new ones are decoded ahead too.
            bool decoded = false;
            std::shared_ptr<Texture> fresh;
        };

        int density = 1;
        /// Which change of density it is for.
        std::uint64_t densityChange = 0;
        std::vector<Picture> pictures;
        std::atomic<std::size_t> left = 0;

        bool isSuperseded(const std::atomic<std::uint64_t>& densityChanges) const {
            return densityChange != densityChanges;
        }
    };

    /// The picture at `density`, or at the design's if it was not made at that one.
    std::shared_ptr<Texture> read(const std::string& name, Texture::Packing packing, int density) const;
    /// The texture of a prefetched picture, unless another way of loading it came first.
    std::shared_ptr<Texture> prefetched(const std::string& name);
    /// Reads these pictures again at the current density, and has them adopt it together.
    void changeOver(std::vector<Changeover::Picture> pictures);

    std::filesystem::path folder_;
    Mailbox& mailbox_;
    std::size_t budget_;
    int density_ = 1;
    /// Counts the changes of density, which the loader's threads look at too.
    std::atomic<std::uint64_t> densityChanges_ = 0;
    std::uint64_t changeovers_ = 0;

    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<std::string, std::future<std::shared_ptr<Texture>>> prefetched_;
    std::uint64_t uses_ = 0;
    Worker loader_;
};

TextureCache& textures();

}  // namespace engine
