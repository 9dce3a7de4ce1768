/*
 * Checks how a sound definition becomes samples at 44100 Hz: length, loudness, pitch, envelope and
 * noise. The tests measure the finished samples, by peak and by counting upward zero crossings,
 * and don't look into the synthesis. Many rows feed values that are negative, infinite or not
 * numbers, because a definition is held to range rather than refused.
 */
#include "runtime/media/synthesizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv::rt {
namespace {

SoundDef def(SoundDef::Wave wave, std::vector<double> notes, double noteMs, double gain = 0.5) {
    SoundDef d;
    d.name = "t";
    d.wave = wave;
    d.notes = std::move(notes);
    d.noteMs = noteMs;
    d.gain = gain;
    return d;
}

float peak(const std::vector<float>& pcm) {
    float p = 0;
    for (float s : pcm)
        p = std::max(p, std::abs(s));
    return p;
}

// Sign changes from negative to non-negative: one per cycle of a clean tone.
int upwardCrossings(const std::vector<float>& pcm, size_t from, size_t to) {
    int n = 0;
    for (size_t i = from + 1; i < to; ++i)
        if (pcm[i - 1] < 0 && pcm[i] >= 0) ++n;
    return n;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(Synthesizer, LengthIsNotesTimesNoteLength) {
    struct Case {
        const char* what;
        std::vector<double> notes;
        double noteMs;
        size_t samples;
    } cases[] = {
        {"one note", {440}, 150, 6615},
        {"two notes", {440, 660}, 150, 13230},
        {"no notes", {}, 150, 0},
        {"zero note length", {440}, 0, 0},
        {"negative note length", {440}, -20, 0},
        {"note length not a number", {440}, kNaN, 0},
        {"one huge note is held to the cap", {440}, 1e9, 60 * 44100},
        {"endless note length", {440}, kInf, 0},
        {"too many notes are cut to the cap", std::vector<double>(1000, 440.0), 100, 600 * 4410},
    };
    for (const auto& c : cases) {
        SoundDef d = def(SoundDef::Wave::Sine, c.notes, c.noteMs);
        EXPECT_EQ(soundLengthSamples(d), c.samples) << c.what;
        EXPECT_EQ(synthesize(d).size(), c.samples) << c.what;
        EXPECT_DOUBLE_EQ(soundLengthMs(d), c.samples * 1000.0 / 44100) << c.what;
    }
}

TEST(Synthesizer, PeakIsTheGain) {
    struct Case {
        SoundDef::Wave wave;
        double gain;
        float expected;
        float tolerance;
    } cases[] = {
        {SoundDef::Wave::Square, 0.5, 0.5f, 1e-6f},   {SoundDef::Wave::Saw, 0.4, 0.4f, 1e-3f},
        {SoundDef::Wave::Triangle, 0.6, 0.6f, 1e-3f}, {SoundDef::Wave::Sine, 0.8, 0.8f, 1e-3f},
        {SoundDef::Wave::Square, 3.0, 1.0f, 1e-6f},   {SoundDef::Wave::Square, -1.0, 0.0f, 0.0f},
        {SoundDef::Wave::Square, kNaN, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        auto pcm = synthesize(def(c.wave, {441}, 200, c.gain));
        EXPECT_NEAR(peak(pcm), c.expected, c.tolerance) << static_cast<int>(c.wave) << " gain " << c.gain;
    }
}

TEST(Synthesizer, NotesPlayInSequenceAtTheirPitch) {
    auto pcm = synthesize(def(SoundDef::Wave::Sine, {441, 882}, 100));
    ASSERT_EQ(pcm.size(), 8820u);
    // 100 ms of 441 Hz is 44.1 cycles, of 882 Hz 88.2 cycles.
    EXPECT_NEAR(upwardCrossings(pcm, 0, 4410), 44, 1);
    EXPECT_NEAR(upwardCrossings(pcm, 4410, 8820), 88, 1);
}

TEST(Synthesizer, EnvelopeStartsAndEndsEveryNoteInSilence) {
    SoundDef d = def(SoundDef::Wave::Square, {300, 500}, 100);
    d.attackMs = 10;
    d.releaseMs = 20;
    auto pcm = synthesize(d);
    // The attack of 10 ms is 441 samples, so sample 220 is half-way up: 0.5 x 220 / 441 is about
    // 0.25. Absolute values are taken because the square may be in either half of its cycle there.
    for (size_t noteStart : {size_t{0}, size_t{4410}}) {
        EXPECT_EQ(pcm[noteStart], 0.0f);
        EXPECT_EQ(pcm[noteStart + 4409], 0.0f);
        // Half-way up the attack, the square is at half its height.
        EXPECT_NEAR(std::abs(pcm[noteStart + 220]), 0.25f, 0.01f);
    }
    // Past the attack (441 samples) and before the release, which starts at 4410 - 882 = 3528.
    EXPECT_FLOAT_EQ(std::abs(pcm[2000]), 0.5f); // sustained
}

// Attack and release together ask for 500 ms of a 50 ms note, so they have to be fitted into it.
// Merely cutting the attack off at the note's end would reach 50 / 400 of the gain, about 0.06;
// the lower bound of 0.3 rules that out.
TEST(Synthesizer, EnvelopeLongerThanTheNoteStaysInRange) {
    SoundDef d = def(SoundDef::Wave::Square, {300}, 50);
    d.attackMs = 400;
    d.releaseMs = 100;
    auto pcm = synthesize(d);
    ASSERT_EQ(pcm.size(), 2205u);
    EXPECT_EQ(pcm.front(), 0.0f);
    EXPECT_EQ(pcm.back(), 0.0f);
    EXPECT_LE(peak(pcm), 0.5f);
    EXPECT_GT(peak(pcm), 0.3f);
}

TEST(Synthesizer, OutOfRangeValuesGiveFiniteSamples) {
    SoundDef d = def(SoundDef::Wave::Sine, {kNaN, -5, kInf, 1e9, 440}, 20);
    d.attackMs = kNaN;
    d.releaseMs = -kInf;
    // The last value is no member of the enum and must still give usable samples.
    for (auto wave : {SoundDef::Wave::Sine, SoundDef::Wave::Square, SoundDef::Wave::Triangle,
                      SoundDef::Wave::Saw, SoundDef::Wave::Noise, static_cast<SoundDef::Wave>(99)}) {
        d.wave = wave;
        auto pcm = synthesize(d);
        // A note with an unusable frequency still takes up its time: 20 ms is 882 samples, for all
        // five notes.
        ASSERT_EQ(pcm.size(), 5 * 882u);
        EXPECT_TRUE(std::all_of(pcm.begin(), pcm.end(), [](float s) {
            return std::isfinite(s) && std::abs(s) <= 1;
        })) << static_cast<int>(wave);
    }
}

// Equal definitions must give equal samples for noise too, so it can't draw on a changing random
// source. The bound of 500 crossings stands against about 100 for a 1000 Hz tone lasting 100 ms.
TEST(Synthesizer, NoiseIsTheSameEveryTime) {
    SoundDef d = def(SoundDef::Wave::Noise, {1000}, 100, 0.7);
    auto a = synthesize(d);
    auto b = synthesize(d);
    EXPECT_EQ(a, b);
    EXPECT_GT(peak(a), 0.6f);
    EXPECT_LE(peak(a), 0.7f);
    // Noise, not a tone: many more sign changes than a 1000 Hz wave would have.
    EXPECT_GT(upwardCrossings(a, 0, a.size()), 500);
}

} // namespace
} // namespace qv::rt
