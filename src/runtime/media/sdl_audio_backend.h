#pragma once
// The audio device through SDL: one mono float stream at 44100 Hz whose callback mixes the playing
// voices. Each sound description is synthesized once, on the loop thread, and its samples cached.

#include <cstdint>
#include <memory>

#include "runtime/media/mixer.h"
#include "runtime/media/pcm_cache.h"
#include "runtime/media/sound_backend.h"

namespace qv::rt {

class SdlAudioBackend : public SoundBackend {
  public:
    // Null when SDL's audio cannot start or no device opens.
    static std::unique_ptr<SdlAudioBackend> open();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    std::string_view name() const override { return "sdl"; }
    void start(VoiceId voice, const SoundDef& def, int32_t plays, double volume) override;
    void stop(VoiceId voice) override;
    void setVolume(VoiceId voice, double volume) override;

    // Voices still sounding (a voice leaves once its last sample went to the device).
    size_t voiceCount() const;
    const PcmCache& cache() const { return cache_; }

  private:
    SdlAudioBackend() = default;
    static void fill(void* self, uint8_t* stream, int len);

    uint32_t device_ = 0;
    PcmCache cache_;
    Mixer mixer_; // touched by the device thread: only under the device lock
};

} // namespace qv::rt
