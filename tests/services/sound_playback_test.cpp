/*
 * Runs the sound service against a fake host and checks two things: the exact order of the
 * commands it sent, and how many sounds are still playing afterwards. The order shows which calls
 * cut other sounds, the count shows what survived them.
 */
#include "services/sound_playback.h"

#include <gtest/gtest.h>

#include "promo_fixture.h"

namespace qv::svc {
namespace {

using promo_test::FakeHost;
using Lines = std::vector<std::string>;

class SoundPlaybackTest : public ::testing::Test {
  protected:
    Lines sounds() { return host.take("sounds"); }
    FakeHost host;
    SoundPlayback sound{host};
};

TEST_F(SoundPlaybackTest, EffectsOffIsSilentAndTouchesNoOtherSound) {
    sound.mainplaysound();
    // The loop is already running when the flag is cleared. The three effects that follow must add
    // no line to the log and leave that loop playing.
    host.st.f.effctsound = false;
    sound.btnSoundFun();
    sound.btnSoundFun1();
    sound.GameFinishClapSnd();
    EXPECT_EQ(sounds(), (Lines{"stop-all", "loop Mainsound 0.5"}));
    EXPECT_EQ(host.sound.playingCount(), 1u);
}

TEST_F(SoundPlaybackTest, MusicOffStartsNothingAndStopsNothing) {
    host.st.f.bgsoundon = false;
    sound.btnSoundFun();
    sound.mainplaysound();
    // With music off a start must not log stop-all either, so the click played just before is
    // still counted.
    sound.Scene1_sound();
    sound.Scene2_sound();
    EXPECT_EQ(sounds(), (Lines{"play clicknew1 1"}));
    EXPECT_EQ(host.sound.playingCount(), 1u);
}

TEST_F(SoundPlaybackTest, AMusicStartCutsEverythingAndLeavesOneLoop) {
    sound.Scene1_sound();
    sound.btnSoundFun();
    sound.Scene2_sound();
    sound.mainplaysound();
    // Each music start stops everything before its own loop, which is also what ends the click.
    EXPECT_EQ(sounds(), (Lines{"stop-all", "loop scene1 0.5", "play clicknew1 1", "stop-all",
                               "loop scene2 0.5", "stop-all", "loop Mainsound 0.5"}));
    EXPECT_EQ(host.sound.playingCount(), 1u);
    // The loop never runs out.
    host.loopObj.advance(60 * 60 * 1000.0);
    EXPECT_EQ(host.sound.playingCount(), 1u);
}

TEST_F(SoundPlaybackTest, UnknownNamesPlayNothingAndSilentHooksStaySilent) {
    sound.Playsound1("no_such_sound");
    sound.ClickSound();
    sound.FinishSound();
    sound.PlayClapSound();
    EXPECT_TRUE(sounds().empty());
    sound.soundOff();
    EXPECT_EQ(sounds(), (Lines{"stop-all"}));
}

} // namespace
} // namespace qv::svc
