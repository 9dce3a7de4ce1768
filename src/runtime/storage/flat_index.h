#pragma once
// A small open-addressing map from a key to its number in order of first insertion, for the
// encoder's reference tables: a save holds a few hundred names and objects, and a node-based map
// spends more time allocating than looking up.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace qv::rt::amf3 {

struct TextHash {
    uint64_t operator()(std::string_view s) const {
        uint64_t h = 14695981039346656037ull; // FNV-1a
        for (unsigned char c : s)
            h = (h ^ c) * 1099511628211ull;
        return h;
    }
};

struct PointerHash {
    uint64_t operator()(const void* p) const {
        return (reinterpret_cast<uintptr_t>(p) >> 4) * 0x9E3779B97F4A7C15ull;
    }
};

template <class Key, class Hash> class FlatIndex {
  public:
    explicit FlatIndex(size_t expected = 64) {
        size_t cap = 16;
        while (cap < expected * 2)
            cap *= 2;
        slots_.resize(cap);
    }

    size_t size() const { return size_; }

    // The number of `key`, and true when it was added just now (with the number size() had).
    std::pair<uint32_t, bool> insert(const Key& key) {
        if ((size_ + 1) * 2 > slots_.size()) grow();
        uint64_t h = Hash{}(key);
        size_t mask = slots_.size() - 1;
        for (size_t i = static_cast<size_t>(h) & mask;; i = (i + 1) & mask) {
            Slot& s = slots_[i];
            if (!s.used) {
                s = {key, h, static_cast<uint32_t>(size_), true};
                return {static_cast<uint32_t>(size_++), true};
            }
            if (s.hash == h && s.key == key) return {s.number, false};
        }
    }

  private:
    struct Slot {
        Key key{};
        uint64_t hash = 0;
        uint32_t number = 0;
        bool used = false;
    };

    void grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        size_t mask = slots_.size() - 1;
        for (const Slot& s : old) {
            if (!s.used) continue;
            size_t i = static_cast<size_t>(s.hash) & mask;
            while (slots_[i].used)
                i = (i + 1) & mask;
            slots_[i] = s;
        }
    }

    std::vector<Slot> slots_;
    size_t size_ = 0;
};

} // namespace qv::rt::amf3
