#include "engine/resource/texture_cache.h"

namespace engine {

SpriteFrame SpriteFrame::whole(const std::string& picture) {
    const TexturePtr texture = textures().load(picture);
    return {texture, Rect::of(texture->size())};
}

SpriteFrame SpriteFrame::cut(const std::string& picture, const Rect& rect) {
    return {textures().load(picture), rect};
}

TextureCache::TextureCache(std::filesystem::path folder, Mailbox& mailbox, std::size_t budget)
    : folder_(std::move(folder)),
      mailbox_(mailbox),
      budget_(budget),
      loader_(std::clamp(std::thread::hardware_concurrency(), 1u, 4u)) {}

TexturePtr TextureCache::load(const std::string& name) {
    Entry& entry = entries_[name];
    if (!entry.texture) entry.texture = prefetched(name);
    if (!entry.texture)
        entry.texture = std::make_shared<Texture>(name, folder_ / name, Texture::Packing::Never);
    entry.lastUse = ++uses_;
    return entry.texture;
}

TexturePtr TextureCache::find(const std::string& name) const {
    const auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : found->second.texture;
}

void TextureCache::prefetch(const std::string& name) {
    if (entries_.contains(name) || prefetched_.contains(name)) return;
    auto task =
        std::make_shared<std::packaged_task<std::shared_ptr<Texture>()>>([name, file = folder_ / name] {
            return std::make_shared<Texture>(name, file, Texture::Packing::Never);
        });
    prefetched_.emplace(name, task->get_future());
    loader_.post([task] { (*task)(); });
}

std::shared_ptr<Texture> TextureCache::prefetched(const std::string& name) {
    auto found = prefetched_.extract(name);
    return found ? found.mapped().get() : nullptr;
}

void TextureCache::preload(const std::string& name, Completion completion) {
    auto cached = entries_.contains(name) ? entries_.at(name).texture : nullptr;
    loader_.post([this, name, texture = std::move(cached), completion = std::move(completion)]() mutable {
        if (!texture) texture = std::make_shared<Texture>(name, folder_ / name, Texture::Packing::IfLarge);
        mailbox_.post([this, name, texture, completion] {
            Entry& entry = entries_[name];
            if (!entry.texture) entry.texture = prefetched(name);
            if (!entry.texture) entry.texture = texture;
            entry.preloaded = true;
            completion(entry.texture);
        });
    });
}

void TextureCache::trim() {
    std::vector<const Entry*> unused;
    for (const auto& [name, entry] : entries_) {
        if (entry.texture.use_count() == 1) unused.push_back(&entry);
    }
    std::ranges::sort(unused, std::greater{}, &Entry::lastUse);
    std::size_t kept = 0;
    for (const Entry* entry : unused) {
        kept += entry->texture->bytes();
        if (kept <= budget_) continue;
        if (entry->preloaded) {
            entry->texture->pack();
        } else {
            entries_.erase(entries_.find(entry->texture->name()));
        }
    }
}

}  // namespace engine
