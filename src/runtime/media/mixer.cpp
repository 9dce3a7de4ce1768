/*
 * Sums voices into one buffer, each voice keeping its read position and plays left between calls.
 * Starting an id replaces the voice that held it, and mixing drops voices whose plays ran out.
 */
#include "runtime/media/mixer.h"

#include <algorithm>
#include <cmath>

namespace qv::rt {

namespace {
// std::clamp lets NaN through, which would spoil the whole sum; infinity becomes 0 too, not 1.
float clampVolume(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}
} // namespace

void Mixer::start(VoiceId id, Pcm pcm, int32_t plays, float volume) {
    stop(id);
    // Nothing to play: looping it would spin forever on no samples.
    if (!pcm || pcm->empty()) return;
    voices_.push_back(Voice{id, std::move(pcm), 0, std::max<int32_t>(1, plays), clampVolume(volume)});
}

void Mixer::stop(VoiceId id) {
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == id; }),
                  voices_.end());
}

void Mixer::setVolume(VoiceId id, float volume) {
    for (auto& v : voices_)
        if (v.id == id) v.volume = clampVolume(volume);
}

bool Mixer::playing(VoiceId id) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == id; });
}

void Mixer::mix(float* out, size_t frames) {
    std::fill(out, out + frames, 0.0f);
    for (auto& v : voices_) {
        const std::vector<float>& pcm = *v.pcm;
        size_t done = 0;
        while (done < frames && v.playsLeft > 0) {
            // n is at least 1, as pos stays below the size and empty samples were refused. Three
            // samples played twice into 8 frames add 3, then 3, and leave 2 silent.
            size_t n = std::min(frames - done, pcm.size() - v.pos);
            for (size_t i = 0; i < n; ++i)
                out[done + i] += pcm[v.pos + i] * v.volume;
            done += n;
            v.pos += n;
            if (v.pos == pcm.size()) {
                v.pos = 0;
                if (v.playsLeft != kForever) --v.playsLeft;
            }
        }
    }
    voices_.erase(
        std::remove_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.playsLeft <= 0; }),
        voices_.end());
    // Held only once all voices are in: 0.8 + 0.8 - 0.7 gives 0.9, while clamping at each step
    // would give 0.3.
    for (size_t i = 0; i < frames; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

} // namespace qv::rt
