#pragma once
// Adds the playing voices into one mono buffer. Not thread-safe on its own: the audio backend calls
// mix() from the device's thread and guards every other call with the device lock.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/media/pcm_cache.h"

namespace qv::rt {

using VoiceId = uint64_t;

class Mixer {
  public:
    static constexpr int32_t kForever = kPlayForever;

    // Plays `pcm` `plays` times (at least once; kForever loops until stopped).
    void start(VoiceId id, Pcm pcm, int32_t plays, float volume);
    void stop(VoiceId id);
    void stopAll() { voices_.clear(); }
    void setVolume(VoiceId id, float volume);

    // Writes `frames` samples: the sum of the voices, held to -1..1. A voice that has played its
    // last sample leaves the mixer.
    void mix(float* out, size_t frames);

    size_t voiceCount() const { return voices_.size(); }
    bool playing(VoiceId id) const;

  private:
    struct Voice {
        VoiceId id;
        Pcm pcm;
        size_t pos;
        int32_t playsLeft; // including the current one
        float volume;
    };
    std::vector<Voice> voices_;
};

} // namespace qv::rt
