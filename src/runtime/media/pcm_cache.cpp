/*
 * Finds samples by the sanitized content of a description and synthesizes them on a miss. Hits and
 * inserts stamp the entry from one rising counter, and eviction removes the lowest stamp first.
 */
#include "runtime/media/pcm_cache.h"

#include "runtime/media/synthesizer.h"

namespace qv::rt {

Pcm PcmCache::get(const SoundDef& def) {
    // Sanitized values are finite, so the key orders strictly.
    SoundDef s = sanitizedSoundDef(def);
    Key key{static_cast<int>(s.wave), s.notes, s.noteMs, s.attackMs, s.releaseMs, s.gain};
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second.lastUse = ++useCounter_;
        return it->second.pcm;
    }
    ++syntheses_;
    Pcm pcm = std::make_shared<const std::vector<float>>(synthesize(s));
    bytes_ += pcm->size() * sizeof(float);
    entries_.emplace(key, Entry{pcm, ++useCounter_});
    evictOverBudget(key);
    return pcm;
}

void PcmCache::evictOverBudget(const Key& keep) {
    // The entry just added stays even when it alone exceeds the budget. With a budget of 100
    // bytes, an old 60 and a new 80, the 60 goes.
    while (bytes_ > budget_ && entries_.size() > 1) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (!(it->first == keep) &&
                (oldest == entries_.end() || it->second.lastUse < oldest->second.lastUse))
                oldest = it;
        if (oldest == entries_.end()) return;
        bytes_ -= oldest->second.pcm->size() * sizeof(float);
        entries_.erase(oldest);
    }
}

} // namespace qv::rt
