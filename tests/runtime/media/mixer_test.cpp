/*
 * Checks how voices, started under a number with samples, a count of plays and a volume, are
 * summed into one output buffer. The tests pull frames by hand through mixFrames, so no audio
 * device or clock is involved and the results are compared sample by sample. A voice keeps its
 * place between pulls and leaves once its last play is used up.
 */
#include "runtime/media/mixer.h"

#include <gtest/gtest.h>

#include <limits>

namespace qv::rt {
namespace {

Pcm pcmOf(std::vector<float> samples) {
    return std::make_shared<const std::vector<float>>(std::move(samples));
}

std::vector<float> mixFrames(Mixer& m, size_t n) {
    // Filled with a value no test expects, so a frame that mix() leaves untouched, or adds to,
    // shows up even where silence is due.
    std::vector<float> out(n, 42.0f);
    m.mix(out.data(), n);
    return out;
}

TEST(Mixer, OncePlaysItsSamplesThenLeaves) {
    Mixer m;
    m.start(1, pcmOf({0.2f, 0.4f, 0.6f}), 1, 0.5f);
    EXPECT_EQ(mixFrames(m, 5), (std::vector<float>{0.1f, 0.2f, 0.3f, 0, 0}));
    EXPECT_FALSE(m.playing(1));
    EXPECT_EQ(mixFrames(m, 2), (std::vector<float>{0, 0}));
}

// Two plays of three samples make six frames, pulled as 2, 2 and 4: the second pull crosses the
// seam between plays, and the last ends in two frames of silence.
TEST(Mixer, LoopsAcrossBufferBoundaries) {
    Mixer m;
    m.start(1, pcmOf({0.1f, 0.2f, 0.3f}), 2, 1.0f);
    EXPECT_EQ(mixFrames(m, 2), (std::vector<float>{0.1f, 0.2f}));
    EXPECT_EQ(mixFrames(m, 2), (std::vector<float>{0.3f, 0.1f}));
    EXPECT_TRUE(m.playing(1));
    EXPECT_EQ(mixFrames(m, 4), (std::vector<float>{0.2f, 0.3f, 0, 0}));
    EXPECT_FALSE(m.playing(1));
}

TEST(Mixer, ForeverPlaysUntilStopped) {
    Mixer m;
    m.start(7, pcmOf({0.5f}), Mixer::kForever, 1.0f);
    for (int i = 0; i < 100; ++i)
        mixFrames(m, 1000);
    EXPECT_EQ(mixFrames(m, 2), (std::vector<float>{0.5f, 0.5f}));
    m.stop(7);
    m.stop(7); // again: harmless
    EXPECT_EQ(mixFrames(m, 2), (std::vector<float>{0, 0}));
}

TEST(Mixer, SumIsHeldToFullScale) {
    Mixer m;
    m.start(1, pcmOf({0.8f, -0.8f}), Mixer::kForever, 1.0f);
    m.start(2, pcmOf({0.8f, -0.8f}), Mixer::kForever, 1.0f);
    EXPECT_EQ(mixFrames(m, 2), (std::vector<float>{1.0f, -1.0f}));
    m.stopAll();
    EXPECT_EQ(m.voiceCount(), 0u);
}

TEST(Mixer, VolumeIsHeldToRange) {
    Mixer m;
    m.start(1, pcmOf({0.5f}), Mixer::kForever, 4.0f);
    EXPECT_EQ(mixFrames(m, 1)[0], 0.5f);
    // Not-a-number must count as silence, since one such volume would otherwise spoil the whole
    // sum.
    m.setVolume(1, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(mixFrames(m, 1)[0], 0.0f);
    m.setVolume(1, 0.5f);
    EXPECT_EQ(mixFrames(m, 1)[0], 0.25f);
}

TEST(Mixer, EmptySoundNeverBecomesAVoice) {
    // Looping nothing forever must not spin inside the device callback.
    Mixer m;
    m.start(1, pcmOf({}), Mixer::kForever, 1.0f);
    m.start(2, nullptr, 1, 1.0f);
    EXPECT_EQ(m.voiceCount(), 0u);
    EXPECT_EQ(mixFrames(m, 3), (std::vector<float>{0, 0, 0}));
}

TEST(Mixer, RestartingAVoiceReplacesIt) {
    Mixer m;
    m.start(1, pcmOf({0.1f, 0.2f}), 1, 1.0f);
    // Uses up 0.1, so the old voice still has 0.2 to play; it must not be heard after the restart.
    mixFrames(m, 1);
    m.start(1, pcmOf({0.3f}), 1, 1.0f);
    EXPECT_EQ(m.voiceCount(), 1u);
    EXPECT_EQ(mixFrames(m, 2), (std::vector<float>{0.3f, 0}));
}

} // namespace
} // namespace qv::rt
