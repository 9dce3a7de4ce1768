#pragma once
// The drawn text blocks of one SDL renderer, kept as textures so that a caption is laid out and
// shaped once, not every frame. Bounded by count and by bytes; the least recently used goes first.

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

#include "app/render/text_layout.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace qv::app {

class TextTextureCache {
  public:
    struct Entry {
        SDL_Texture* texture = nullptr; // null: nothing to draw (no font)
        int w = 0, h = 0;               // pixels
        int px = 0;                     // the font size the block was drawn at
    };

    explicit TextTextureCache(SDL_Renderer* renderer, size_t maxEntries = 512, size_t maxBytes = 64u << 20);
    ~TextTextureCache();
    TextTextureCache(const TextTextureCache&) = delete;
    TextTextureCache& operator=(const TextTextureCache&) = delete;

    // The block for a request, drawn on a miss. The reference stays valid until the next get().
    const Entry& get(const TextBlockRequest& req);

    size_t size() const { return map_.size(); }
    size_t bytes() const { return bytes_; }
    size_t misses() const { return misses_; }
    void clear();

  private:
    struct Slot {
        Entry entry;
        std::list<std::string>::iterator lru;
    };
    static std::string keyOf(const TextBlockRequest& req);
    void evictTo(size_t entries, size_t bytes);

    SDL_Renderer* renderer_;
    size_t maxEntries_, maxBytes_;
    size_t bytes_ = 0;
    size_t misses_ = 0;
    std::unordered_map<std::string, Slot> map_;
    std::list<std::string> lru_; // most recent first
};

} // namespace qv::app
