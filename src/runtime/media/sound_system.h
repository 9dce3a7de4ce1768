#pragma once
// Plays sounds on channels: once or looped, at a volume, with stop of one channel and of all.
// Channels live on the event loop's clock: a channel ends after its synthesized length times its
// plays, so completions come in time order on the loop thread and the manual clock drives them in
// tests and in the headless driver. Every call is written to the "sounds" activity:
//   play NAME VOLUME | loop NAME VOLUME | stop NAME | stop-all

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/events/event_loop.h"
#include "runtime/media/sound_backend.h"
#include "runtime/media/sound_channel.h"
#include "runtime/media/sound_def.h"

namespace qv::rt {

class SoundSystem {
  public:
    // Without a backend, sounds are recorded only.
    explicit SoundSystem(EventLoop& loop, std::unique_ptr<SoundBackend> backend = nullptr);
    ~SoundSystem();
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

    // Plays the sound once from its start.
    SoundChannelRef play(const SoundDef& def, double volume = 1.0);
    // Plays the sound `plays` times in a row (fewer than 1 is once); kPlayForever never ends.
    SoundChannelRef loop(const SoundDef& def, double volume = 1.0, int32_t plays = kPlayForever);
    // Stops every playing channel; none of them completes.
    void stopAll();

    size_t playingCount() const { return playing_.size(); }
    SoundBackend& backend() { return *backend_; }
    EventLoop& eventLoop() { return loop_; }

    // The volume as the log prints it: shortest form, "1", "0.5", "0.8", "0.2".
    static std::string formatVolume(double volume);
    static double clampVolume(double volume);

  private:
    friend class SoundChannel;

    SoundChannelRef start(const SoundDef& def, double volume, int32_t plays, const char* verb);
    void stopChannel(SoundChannel& ch);
    void setChannelVolume(SoundChannel& ch);
    void finish(const std::weak_ptr<SoundChannel>& weak);
    void makeIdle(SoundChannel& ch, double heldPosition);
    // Takes the channel out of the playing set and makes it idle.
    void release(SoundChannel& ch, double heldPosition);

    EventLoop& loop_;
    Owner owner_;
    std::unique_ptr<SoundBackend> backend_;
    std::vector<SoundChannelRef> playing_;
    VoiceId lastVoice_ = 0;
};

} // namespace qv::rt
