/*
 * Looks up text textures by a key built from the request, and draws and stores the block on a
 * miss. The map owns the entries while the list orders their keys by use; both must hold the same
 * keys, because eviction takes the list's last key and looks it up in the map.
 */
#include "app/render/text_cache.h"

#include <SDL.h>

#include <algorithm>

namespace qv::app {

TextTextureCache::TextTextureCache(SDL_Renderer* renderer, size_t maxEntries, size_t maxBytes)
    : renderer_(renderer), maxEntries_(std::max<size_t>(1, maxEntries)), maxBytes_(maxBytes) {}

TextTextureCache::~TextTextureCache() {
    clear();
}

void TextTextureCache::clear() {
    evictTo(0, 0);
}

std::string TextTextureCache::keyOf(const TextBlockRequest& r) {
    // Every request field takes part, or a block drawn for other settings could be returned.
    std::string k = r.text;
    k += '\x1f';
    k += std::to_string(r.px) + ',' + (r.bold ? 'b' : 'r') + ',' + std::to_string(static_cast<int>(r.align)) +
         ',' + std::to_string(r.boxW) + ',' + std::to_string(r.boxH) + ',' +
         std::to_string(static_cast<int>(r.cjk));
    return k;
}

void TextTextureCache::evictTo(size_t entries, size_t bytes) {
    while (!lru_.empty() && (map_.size() > entries || bytes_ > bytes)) {
        auto it = map_.find(lru_.back());
        if (it->second.entry.texture) SDL_DestroyTexture(it->second.entry.texture);
        // Must mirror the cost added in get(), or the byte total drifts.
        bytes_ -= static_cast<size_t>(it->second.entry.w) * it->second.entry.h * 4;
        map_.erase(it);
        lru_.pop_back();
    }
}

const TextTextureCache::Entry& TextTextureCache::get(const TextBlockRequest& req) {
    std::string key = keyOf(req);
    if (auto it = map_.find(key); it != map_.end()) {
        lru_.splice(lru_.begin(), lru_, it->second.lru);
        return it->second.entry;
    }
    ++misses_;
    Entry e;
    if (SDL_Surface* s = renderTextBlock(req, &e.px)) {
        e.texture = SDL_CreateTextureFromSurface(renderer_, s);
        if (e.texture) {
            SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
            e.w = s->w;
            e.h = s->h;
        }
        SDL_FreeSurface(s);
    }
    // A failed drawing costs 0 bytes but is stored too, so it is not retried on each call.
    size_t cost = static_cast<size_t>(e.w) * e.h * 4;
    // Room is made before inserting, so the new entry survives even when it alone exceeds the byte
    // limit.
    evictTo(maxEntries_ - 1, maxBytes_ > cost ? maxBytes_ - cost : 0);
    lru_.push_front(key);
    bytes_ += cost;
    auto [it, inserted] = map_.emplace(std::move(key), Slot{e, lru_.begin()});
    (void)inserted;
    return it->second.entry;
}

} // namespace qv::app
