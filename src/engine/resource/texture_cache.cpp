/*
 * Keeps one texture for each picture name and reads it at the current density, on the calling
 * thread or on the loader. Loader tasks leave the maps alone: they read files and post their
 * results to the mailbox, whose tasks update the entries. Prefetched pictures wait as futures
 * until a load or a preload takes them. A change of density exchanges the contents inside the
 * textures, so their holders keep their pointers. A texture that only its entry points to counts
 * as unused, which decides what trimming and a change of density may drop.
 */
#include "engine/resource/texture_cache.h"

#include <cmath>

#include "engine/service/log.h"

namespace engine {

SpriteFrame SpriteFrame::whole(const std::string& picture) {
    const TexturePtr texture = textures().load(picture);
    return {texture, Rect::of(texture->size())};
}

SpriteFrame SpriteFrame::cut(const std::string& picture, const Rect& rect) {
    return {textures().load(picture), rect};
}

int TextureCache::densityFor(float scale) {
    // A window a rounding error larger than the design needs no denser pictures.
    constexpr float tolerance = 1e-3f;
    // A scale of 1.0005 stays at 1, 1.25 goes up to 2, and 3 is held at the densest, 2.
    return std::clamp(int(std::ceil(scale - tolerance)), 1, densest);
}

TextureCache::TextureCache(std::filesystem::path folder, Mailbox& mailbox, std::size_t budget)
    : folder_(std::move(folder)),
      mailbox_(mailbox),
      budget_(budget),
      loader_(std::clamp(std::thread::hardware_concurrency(), 1u, 4u)) {}

TexturePtr TextureCache::load(const std::string& name) {
    Entry& entry = entries_[name];
    // A prefetch that is still under way is waited for here, which avoids reading the file twice.
    if (!entry.texture) entry.texture = prefetched(name);
    if (!entry.texture) entry.texture = read(name, Texture::Packing::Never, density_);
    // The running count serves as a clock for trim(): the higher, the more recent.
    entry.lastUse = ++uses_;
    return entry.texture;
}

TexturePtr TextureCache::find(const std::string& name) const {
    const auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : found->second.texture;
}

void TextureCache::prefetch(const std::string& name) {
    if (entries_.contains(name) || prefetched_.contains(name)) return;
    // A packaged_task cannot be copied, but a shared pointer to it can. The task also lives on if
    // its future is dropped by a change of density. The density is copied now, because density_ is
    // not atomic and the loader must not read it.
    auto task = std::make_shared<std::packaged_task<std::shared_ptr<Texture>()>>(
        [this, name, density = density_] { return read(name, Texture::Packing::Never, density); });
    prefetched_.emplace(name, task->get_future());
    loader_.post([task] { (*task)(); });
}

std::shared_ptr<Texture> TextureCache::prefetched(const std::string& name) {
    // Taking the future out of the map hands the picture over once; get() blocks until the loader
    // has finished it.
    auto found = prefetched_.extract(name);
    return found ? found.mapped().get() : nullptr;
}

void TextureCache::preload(const std::string& name, Completion completion) {
    // Looked up here, since the loader must not touch the map. A picture that is already loaded
    // takes the same way through loader and mailbox, so its completion does not run within this
    // call.
    auto cached = entries_.contains(name) ? entries_.at(name).texture : nullptr;
    loader_.post([this, name, density = density_, texture = std::move(cached),
                  completion = std::move(completion)]() mutable {
        if (!texture) texture = read(name, Texture::Packing::IfLarge, density);
        mailbox_.post([this, name, density, texture, completion] {
            // A load may have filled the entry in the meantime. Its texture then stays and the one
            // read here is dropped, so that one name does not end up with two textures.
            Entry& entry = entries_[name];
            if (!entry.texture) entry.texture = prefetched(name);
            if (!entry.texture) {
                entry.texture = texture;
                // The density changed while it was being read.
                if (density != density_ && texture->density() != density_)
                    changeOver({{name, texture, Texture::Packing::IfLarge, false, nullptr}});
            }
            entry.preloaded = true;
            completion(entry.texture);
        });
    });
}

std::shared_ptr<Texture> TextureCache::read(const std::string& name, Texture::Packing packing,
                                            int density) const {
    // Runs on the loader's threads too, so of the cache's members it uses only folder_, which does
    // not change. Without a denser file the texture has density 1, whatever was asked for.
    if (density > 1) {
        const auto denser = folder_ / (std::to_string(density) + "x") / name;
        std::error_code missing;
        if (std::filesystem::is_regular_file(denser, missing))
            return std::make_shared<Texture>(name, denser, packing, density, folder_ / name);
    }
    return std::make_shared<Texture>(name, folder_ / name, packing);
}

void TextureCache::setDensity(int density) {
    density = std::clamp(density, 1, densest);
    if (density == density_) return;
    density_ = density;
    // A changeover under way is for the density before: it stops, and this one sets out from the
    // pictures as they are.
    ++densityChanges_;
    // What was fetched ahead has the old density; a load reads the picture again instead.
    prefetched_.clear();
    std::vector<Changeover::Picture> pictures;
    // A picture without a denser file stays at density 1: a change to 2 reads it again, a change
    // back to 1 leaves it alone.
    std::erase_if(entries_, [&](const auto& named) {
        const auto& [name, entry] = named;
        if (entry.texture->density() == density) return false;
        // One pointer is the entry's own; any further one belongs to somebody who uses the
        // picture. The list below takes weak pointers, which do not add to this count.
        const bool shown = entry.texture.use_count() > 1;
        // Kept for next time only, it is read at the new density when it is loaded again.
        if (!shown && !entry.preloaded) return true;
        pictures.push_back({name, entry.texture,
                            entry.preloaded ? Texture::Packing::IfLarge : Texture::Packing::Never,
                            shown && !entry.texture->isPacked(), nullptr});
        return false;
    });
    changeOver(std::move(pictures));
}

void TextureCache::changeOver(std::vector<Changeover::Picture> pictures) {
    if (pictures.empty()) return;
    const auto changeover = std::make_shared<Changeover>();
    changeover->density = density_;
    changeover->densityChange = densityChanges_;
    // Set before the first task is posted, as tasks may count down while others are still being
    // posted.
    changeover->left = pictures.size();
    changeover->pictures = std::move(pictures);
    for (std::size_t i = 0; i < changeover->pictures.size(); ++i) {
        loader_.post([this, changeover, i] {
            Changeover::Picture& picture = changeover->pictures[i];
            // A picture that need not be read still goes on to the countdown below; otherwise the
            // rest would never change over.
            if (!changeover->isSuperseded(densityChanges_) && !picture.texture.expired()) {
                picture.fresh = read(picture.name, picture.packing, changeover->density);
                if (picture.decoded) picture.fresh->bitmap();
                // What it read while the next change came is of no use.
                if (changeover->isSuperseded(densityChanges_)) picture.fresh.reset();
            }
            // The countdown comes first in the condition, so it happens in a superseded changeover
            // too. With three pictures it gives 2, 1 and 0, and only the task that reaches 0 posts
            // the changeover, when all the others have stored their results.
            if (--changeover->left > 0 || changeover->isSuperseded(densityChanges_)) return;
            mailbox_.post([this, changeover] {
                // A later change has a changeover of its own.
                if (changeover->isSuperseded(densityChanges_)) return;
                std::size_t changed = 0;
                for (Changeover::Picture& picture : changeover->pictures) {
                    // Null if the picture was dropped while the new one was being read.
                    const auto texture = picture.texture.lock();
                    if (!texture || !picture.fresh) continue;
                    texture->adopt(std::move(*picture.fresh));
                    ++changed;
                }
                ++changeovers_;
                log::debug("pictures",
                           std::to_string(changed) + " now at density " + std::to_string(density_));
            });
        });
    }
}

void TextureCache::trim() {
    std::vector<const Entry*> unused;
    for (const auto& [name, entry] : entries_) {
        if (entry.texture.use_count() == 1) unused.push_back(&entry);
    }
    // The most recently used come first, so the budget goes to them.
    std::ranges::sort(unused, std::greater{}, &Entry::lastUse);
    std::size_t kept = 0;
    for (const Entry* entry : unused) {
        kept += entry->texture->bytes();
        // The sum keeps growing past the budget: with 4 MB, unused pictures of 3, 2 and 1 MB give
        // 3, 5 and 6, so the third goes as well, although it would fit beside the first.
        if (kept <= budget_) continue;
        if (entry->preloaded) {
            entry->texture->pack();
        } else {
            // Found first and erased by its place, because the name belongs to the texture that
            // goes with the entry. Erasing leaves the pointers to other entries valid.
            entries_.erase(entries_.find(entry->texture->name()));
        }
    }
}

}  // namespace engine
