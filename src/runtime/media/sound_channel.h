#pragma once
// One playing sound: a handle that the game keeps to stop it, change its volume or hear when it
// ends. A channel that finished or was stopped is idle, for good: stopping it again, or stopping a
// channel that never played, does nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/events/event_loop.h"
#include "runtime/media/sound_backend.h"

namespace qv::rt {

class SoundSystem;

class SoundChannel {
  public:
    // An idle channel that never played: what a field holds before its first sound.
    SoundChannel() = default;
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    const std::string& soundName() const { return name_; }
    bool playing() const { return system_ != nullptr; }
    void stop();

    // The channel's volume, 0..1 (the sound's own gain comes on top). Out-of-range values are held
    // to the range; a value that is not a number is silence.
    double volume() const { return volume_; }
    void setVolume(double volume);

    // Milliseconds into the current play of the sound; held where the channel stopped or ended.
    double positionMs() const;

    // Runs on the loop thread when the last play ends; never after a stop.
    void setOnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }

  private:
    friend class SoundSystem;

    SoundSystem* system_ = nullptr; // set only while playing
    VoiceId voice_ = 0;
    std::string name_;
    double volume_ = 1.0;
    double lengthMs_ = 0; // one play
    double startedAt_ = 0;
    double heldPosition_ = 0;
    TimerId endTimer_ = 0;
    std::function<void()> onComplete_;
};

using SoundChannelRef = std::shared_ptr<SoundChannel>;

} // namespace qv::rt
