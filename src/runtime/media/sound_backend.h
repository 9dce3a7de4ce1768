#pragma once
// Where sound goes: a device, or nowhere but a record of what was asked. The sound system decides
// when a channel starts, ends and stops (on the event loop's clock); a backend only renders.
// A voice that runs out of plays ends by itself, so the system never stops a voice that finished.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/media/sound_def.h"

namespace qv::rt {

using VoiceId = uint64_t;

class SoundBackend {
  public:
    virtual ~SoundBackend() = default;
    virtual std::string_view name() const = 0;
    // `plays` is at least 1; kPlayForever loops until stopped. `volume` is already 0..1.
    virtual void start(VoiceId voice, const SoundDef& def, int32_t plays, double volume) = 0;
    // Stopping a voice that ended or never started is harmless.
    virtual void stop(VoiceId voice) = 0;
    virtual void setVolume(VoiceId voice, double volume) = 0;
};

// No device: remembers every call, for the headless driver and for tests.
class RecordingSoundBackend : public SoundBackend {
  public:
    struct Call {
        enum class Kind { Start, Stop, Volume } kind;
        VoiceId voice;
        std::string name; // the sound's name (Start only)
        int32_t plays;    // Start only
        double volume;    // Start and Volume
    };

    std::string_view name() const override { return "recording"; }
    void start(VoiceId voice, const SoundDef& def, int32_t plays, double volume) override;
    void stop(VoiceId voice) override;
    void setVolume(VoiceId voice, double volume) override;

    const std::vector<Call>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

  private:
    void record(Call call);
    std::vector<Call> calls_;
};

// The audio device through SDL when one opens, else a recording backend, without complaint: a
// machine without sound still runs the game.
std::unique_ptr<SoundBackend> openAudioBackend();

} // namespace qv::rt
