/*
 * Runs the real SDL backend without sound hardware, choosing the driver through the environment.
 * One test has the driver fail and expects the recording backend instead; the other plays through
 * a SoundSystem and watches voices come and go.
 */
#include "runtime/media/sdl_audio_backend.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "runtime/events/activity_log.h"
#include "runtime/media/sound_system.h"

namespace qv::rt {
namespace {

// SDL reads the driver choice when its audio starts; each test sets it first.
class AudioDriver {
  public:
    explicit AudioDriver(const char* name) {
        // The old value is copied at once, because the setenv below may invalidate the pointer
        // that getenv returned. Whether there was one is kept apart, so that an unset variable is
        // unset again and not left empty.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old, hadOld_ = true;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (hadOld_)
            setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

  private:
    std::string old_;
    bool hadOld_ = false;
};

TEST(SdlAudioBackend, WithoutADeviceFallsBackToRecording) {
    AudioDriver driver("no-such-driver");
    EXPECT_EQ(SdlAudioBackend::open(), nullptr);
    auto backend = openAudioBackend();
    ASSERT_TRUE(backend);
    EXPECT_EQ(backend->name(), "recording");
}

TEST(SdlAudioBackend, MixesOnTheSilentDriver) {
    // SDL's dummy driver runs the callback without any sound hardware.
    AudioDriver driver("dummy");
    auto sdl = SdlAudioBackend::open();
    if (!sdl) GTEST_SKIP() << "this SDL has no dummy audio driver";
    // Ownership moves into the sound system below; this pointer stays valid as long as sounds
    // lives.
    SdlAudioBackend* raw = sdl.get();
    EventLoop loop(true);
    SoundSystem sounds(loop, std::move(sdl));
    EXPECT_EQ(sounds.backend().name(), "sdl");

    SoundDef music;
    music.name = "Mainsound";
    music.notes = {220, 330};
    auto a = sounds.loop(music, 0.5);
    auto b = sounds.loop(music, 0.2);
    EXPECT_EQ(raw->cache().syntheses(), 1u) << "one definition, synthesized once";
    EXPECT_EQ(raw->voiceCount(), 2u);
    a->setVolume(0.1);
    a->stop();
    EXPECT_EQ(raw->voiceCount(), 1u);
    sounds.stopAll();
    EXPECT_EQ(raw->voiceCount(), 0u);
    ActivityLog::instance().take("sounds");
}

} // namespace
} // namespace qv::rt
