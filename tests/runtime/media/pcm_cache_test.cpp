/*
 * Checks that synthesized sounds are shared by content and forgotten by least recent use once a
 * byte budget is passed. The tests tell a cached result from a new one by the identity of the
 * returned samples and by the running count of syntheses.
 */
#include "runtime/media/pcm_cache.h"

#include <gtest/gtest.h>

#include <limits>

#include "runtime/media/synthesizer.h"

namespace qv::rt {
namespace {

SoundDef tone(std::string name, double freq, double gain = 0.5) {
    SoundDef d;
    d.name = std::move(name);
    d.notes = {freq};
    d.gain = gain;
    return d;
}

TEST(PcmCache, SameContentIsSynthesizedOnce) {
    PcmCache cache;
    Pcm a = cache.get(tone("clicknew1", 440));
    Pcm b = cache.get(tone("clicknew1", 440));
    Pcm c = cache.get(tone("other_name", 440));
    Pcm d = cache.get(tone("clicknew1", 440, 0.6));
    // These compare pointers, not samples: the name plays no part in the match, but the gain does.
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, c);
    EXPECT_NE(a, d);
    EXPECT_EQ(cache.syntheses(), 2u);
    EXPECT_EQ(*a, synthesize(tone("x", 440)));
}

// Not-a-number is unequal even to itself, so comparing the fields plainly would never find the
// entry again and would synthesize on every call.
TEST(PcmCache, ValuesThatAreNotNumbersShareOneEntry) {
    PcmCache cache;
    SoundDef d = tone("n", std::numeric_limits<double>::quiet_NaN());
    d.noteMs = 50;
    d.attackMs = std::numeric_limits<double>::quiet_NaN();
    cache.get(d);
    cache.get(d);
    EXPECT_EQ(cache.syntheses(), 1u);
    EXPECT_EQ(cache.entries(), 1u);
}

TEST(PcmCache, OverBudgetForgetsLeastRecentlyUsed) {
    // One 150 ms tone is 6615 samples; room for two.
    PcmCache cache(2 * 6615 * sizeof(float));
    Pcm a = cache.get(tone("a", 300));
    cache.get(tone("b", 400));
    cache.get(tone("a", 300)); // a is now the more recent
    cache.get(tone("c", 500));
    EXPECT_EQ(cache.entries(), 2u);
    EXPECT_LE(cache.bytes(), 2 * 6615 * sizeof(float));
    uint64_t before = cache.syntheses();
    cache.get(tone("a", 300));
    EXPECT_EQ(cache.syntheses(), before) << "a was kept";
    cache.get(tone("b", 400));
    EXPECT_EQ(cache.syntheses(), before + 1) << "b was forgotten";
    EXPECT_EQ(a->size(), 6615u); // a held reference outlives any eviction
}

TEST(PcmCache, OneSoundLargerThanTheBudgetIsStillServed) {
    PcmCache cache(16);
    Pcm a = cache.get(tone("a", 300));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->size(), 6615u);
    // The 26460 bytes far exceed the budget of 16, yet the newest entry stays.
    EXPECT_EQ(cache.entries(), 1u);
}

} // namespace
} // namespace qv::rt
