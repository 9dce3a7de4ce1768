#pragma once
// Synthesized samples kept per sound description, so that a click pressed a hundred times is
// synthesized once. Two descriptions with the same content share their samples whatever their names.
// The cache is bounded: past its budget it forgets the least recently used samples (a channel that
// still plays them keeps its own reference).

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "runtime/media/sound_def.h"

namespace qv::rt {

using Pcm = std::shared_ptr<const std::vector<float>>;

class PcmCache {
  public:
    explicit PcmCache(size_t budgetBytes = 64u << 20) : budget_(budgetBytes) {}

    Pcm get(const SoundDef& def);

    size_t entries() const { return entries_.size(); }
    size_t bytes() const { return bytes_; }
    // How many times samples were synthesized (and not found in the cache).
    uint64_t syntheses() const { return syntheses_; }

  private:
    struct Key {
        int wave;
        std::vector<double> notes;
        double noteMs, attackMs, releaseMs, gain;
        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        Pcm pcm;
        uint64_t lastUse;
    };

    void evictOverBudget(const Key& keep);

    size_t budget_;
    size_t bytes_ = 0;
    uint64_t useCounter_ = 0;
    uint64_t syntheses_ = 0;
    std::map<Key, Entry> entries_;
};

} // namespace qv::rt
