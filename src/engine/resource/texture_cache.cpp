#include "engine/resource/texture_cache.h"

#include "engine/service/log.h"

namespace engine {

SpriteFrame SpriteFrame::whole(const std::string& picture) {
    const TexturePtr texture = textures().load(picture);
    return {texture, Rect::of(texture->bitmap.size())};
}

SpriteFrame SpriteFrame::cut(const std::string& picture, const Rect& rect) {
    return {textures().load(picture), rect};
}

TextureCache::TextureCache(std::filesystem::path folder, Mailbox& mailbox, std::size_t budget)
    : folder_(std::move(folder)),
      mailbox_(mailbox),
      budget_(budget),
      loader_(std::clamp(std::thread::hardware_concurrency(), 1u, 4u)) {}

TexturePtr TextureCache::decode(const std::string& name) const {
    auto bitmap = decodeImage(folder_ / name);
    if (!bitmap) log::problem(folder_ / name, "cannot be read as a picture");
    return std::make_shared<const Texture>(Texture{name, std::move(bitmap).value_or(Bitmap{})});
}

TexturePtr TextureCache::load(const std::string& name) {
    Entry& entry = entries_[name];
    if (!entry.texture) entry.texture = decode(name);
    entry.lastUse = ++uses_;
    return entry.texture;
}

TexturePtr TextureCache::find(const std::string& name) const {
    const auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : found->second.texture;
}

void TextureCache::preload(const std::string& name, Completion completion) {
    loader_.post([this, name, cached = find(name), completion = std::move(completion)] {
        mailbox_.post([this, name, texture = cached ? cached : decode(name), completion] {
            Entry& entry = entries_[name];
            if (!entry.texture) entry.texture = texture;
            entry.preloaded = true;
            completion(entry.texture);
        });
    });
}

void TextureCache::trim() {
    std::vector<const Entry*> unused;
    for (const auto& [name, entry] : entries_) {
        if (!entry.preloaded && entry.texture.use_count() == 1) unused.push_back(&entry);
    }
    std::ranges::sort(unused, std::greater{}, &Entry::lastUse);
    std::size_t kept = 0;
    for (const Entry* entry : unused) {
        kept += entry->texture->bitmap.bytes();
        if (kept > budget_) entries_.erase(entries_.find(entry->texture->name));
    }
}

}  // namespace engine
