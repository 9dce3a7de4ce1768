/*
 * Checks the life of sound channels: started by play or loop, ended by their length, by stop or by
 * stopAll. Time is the event loop's and moves when a test calls advance, so ends can be checked to
 * the millisecond. Each test sees the same calls from three sides: the channel it got back, the
 * calls recorded by the backend and the lines in the activity log.
 */
#include "runtime/media/sound_system.h"

#include <gtest/gtest.h>

#include <limits>

#include "runtime/events/activity_log.h"
#include "runtime/media/synthesizer.h"

namespace qv::rt {
namespace {

using Lines = std::vector<std::string>;

// A sound of exactly `ms` milliseconds (whole samples at 44100 Hz for multiples of 10 ms).
SoundDef sound(const std::string& name, double ms, int notes = 1) {
    SoundDef d;
    d.name = name;
    d.notes.assign(notes, 440.0);
    // The length is shared out evenly: 300 ms in two notes gives 150 ms each.
    d.noteMs = ms / notes;
    return d;
}

class SoundSystemTest : public ::testing::Test {
  protected:
    // The log is one for the whole process, so lines left by earlier tests are thrown away before
    // this one starts.
    void SetUp() override { ActivityLog::instance().take("sounds"); }
    Lines log() { return ActivityLog::instance().take("sounds"); }

    EventLoop loop{true};
    // Declared before sounds, which takes ownership of it in its initializer; the raw pointer
    // stays for looking at the recorded calls.
    RecordingSoundBackend* backend = new RecordingSoundBackend;
    SoundSystem sounds{loop, std::unique_ptr<SoundBackend>(backend)};
};

TEST_F(SoundSystemTest, EveryCallIsLogged) {
    auto click = sounds.play(sound("clicknew1", 100), 1);
    auto music = sounds.loop(sound("Mainsound", 1000), 0.5);
    sounds.play(sound("Girlcry", 100), 0.8);
    auto bg = sounds.loop(sound("soundBg", 1000), 0.2);
    bg->stop();
    sounds.stopAll();
    // stopAll writes a single line however many channels it ends, while a channel's own stop names
    // its sound.
    EXPECT_EQ(log(), (Lines{"play clicknew1 1", "loop Mainsound 0.5", "play Girlcry 0.8", "loop soundBg 0.2",
                            "stop soundBg", "stop-all"}));
}

TEST_F(SoundSystemTest, VolumeIsHeldToRange) {
    struct Case {
        double asked;
        double kept;
        const char* logged;
    } cases[] = {
        {1.7, 1, "play s 1"},
        {-0.3, 0, "play s 0"},
        {std::numeric_limits<double>::quiet_NaN(), 0, "play s 0"},
        {0.25, 0.25, "play s 0.25"},
    };
    for (const auto& c : cases) {
        auto ch = sounds.play(sound("s", 100), c.asked);
        EXPECT_EQ(ch->volume(), c.kept) << c.asked;
        EXPECT_EQ(backend->calls().back().volume, c.kept) << c.asked;
        EXPECT_EQ(log(), Lines{c.logged});
    }
    auto ch = sounds.loop(sound("m", 100), 0.5);
    ch->setVolume(3);
    EXPECT_EQ(ch->volume(), 1);
    EXPECT_EQ(backend->calls().back().kind, RecordingSoundBackend::Call::Kind::Volume);
    EXPECT_EQ(backend->calls().back().volume, 1);
}

TEST_F(SoundSystemTest, OnceCompletesAfterItsLength) {
    auto ch = sounds.play(sound("clap", 300, 2));
    double doneAt = -1;
    ch->setOnComplete([&] { doneAt = loop.now(); });
    loop.advance(299);
    EXPECT_TRUE(ch->playing());
    EXPECT_EQ(doneAt, -1);
    // The end falls on the 300th millisecond exactly: at 299 the channel still plays.
    loop.advance(1);
    EXPECT_DOUBLE_EQ(doneAt, 300);
    EXPECT_FALSE(ch->playing());
    EXPECT_EQ(sounds.playingCount(), 0u);
    EXPECT_EQ(log(), Lines{"play clap 1"}) << "an end is not a stop";
}

TEST_F(SoundSystemTest, LoopCompletesAfterAllPlays) {
    auto three = sounds.loop(sound("a", 200), 1, 3);
    auto once = sounds.loop(sound("b", 200), 1, 0); // fewer than one is once
    int threeDone = 0, onceDone = 0;
    three->setOnComplete([&] { ++threeDone; });
    once->setOnComplete([&] { ++onceDone; });
    loop.advance(200);
    EXPECT_EQ(onceDone, 1);
    EXPECT_EQ(threeDone, 0);
    // Reaches 600 ms in all, which is 3 plays of 200 ms.
    loop.advance(400);
    EXPECT_EQ(threeDone, 1);
    loop.advance(10000);
    EXPECT_EQ(threeDone, 1) << "completes once";
    EXPECT_EQ(backend->calls()[0].plays, 3);
    EXPECT_EQ(backend->calls()[1].plays, 1);
}

// This count is passed to the backend as kPlayForever, not as a number of plays, and no end comes
// even after 10800 passes of the one-second sound.
TEST_F(SoundSystemTest, EndlessLoopNeverCompletes) {
    auto music = sounds.loop(sound("Mainsound", 1000), 0.5, 2147483647);
    bool done = false;
    music->setOnComplete([&] { done = true; });
    loop.advance(3 * 3600 * 1000.0);
    EXPECT_FALSE(done);
    EXPECT_TRUE(music->playing());
    EXPECT_EQ(backend->calls()[0].plays, kPlayForever);
}

TEST_F(SoundSystemTest, CompletionsComeInTimeOrder) {
    std::vector<std::string> order;
    auto track = [&](SoundChannelRef ch) {
        // The callback is stored in the channel, so it takes a raw pointer: a reference would make
        // the channel own itself. The test keeps no reference either, so the sound system has to
        // keep playing channels alive until they complete.
        ch->setOnComplete([&order, raw = ch.get(), &l = loop] {
            order.push_back(raw->soundName() + "@" + std::to_string(static_cast<int>(l.now())));
        });
    };
    track(sounds.play(sound("long", 500)));
    track(sounds.play(sound("short", 100)));
    loop.advance(50);
    // Started at 50 with two plays of 100 ms, hence 250. Ends are ordered by due time and not by
    // the order of starting: "long" was started first and completes last.
    track(sounds.loop(sound("twice", 100), 1, 2)); // ends at 250
    track(sounds.play(sound("tie", 100)));         // ends at 150, after "short" at 100
    loop.advance(1000);
    EXPECT_EQ(order, (Lines{"short@100", "tie@150", "twice@250", "long@500"}));
}

TEST_F(SoundSystemTest, StoppedChannelIsIdleAndNeverCompletes) {
    auto ch = sounds.play(sound("reward", 300));
    bool done = false;
    ch->setOnComplete([&] { done = true; });
    loop.advance(100);
    ch->stop();
    ch->stop(); // an idle channel: harmless, not logged again
    loop.advance(1000);
    EXPECT_FALSE(done);
    EXPECT_FALSE(ch->playing());
    // The position stays where the stop caught it, though the loop has run on for another second.
    EXPECT_DOUBLE_EQ(ch->positionMs(), 100);
    EXPECT_EQ(log(), (Lines{"play reward 1", "stop reward"}));
    EXPECT_EQ(backend->calls().back().kind, RecordingSoundBackend::Call::Kind::Stop);

    // A channel made without a sound system takes the same calls: it keeps the volume and logs
    // nothing.
    SoundChannel neverPlayed;
    neverPlayed.stop();
    neverPlayed.setVolume(0.2);
    EXPECT_EQ(neverPlayed.volume(), 0.2);
    EXPECT_TRUE(log().empty());
}

TEST_F(SoundSystemTest, StopAllStopsEveryChannel) {
    int completions = 0;
    std::vector<SoundChannelRef> chans{sounds.play(sound("clicknew1", 100)),
                                       sounds.loop(sound("Mainsound", 1000), 0.5),
                                       sounds.loop(sound("x", 100), 1, 5)};
    for (auto& ch : chans)
        ch->setOnComplete([&] { ++completions; });
    loop.advance(50);
    sounds.stopAll();
    loop.advance(10000);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(sounds.playingCount(), 0u);
    for (auto& ch : chans)
        EXPECT_FALSE(ch->playing());
    chans[0]->stop(); // already idle
    sounds.stopAll(); // nothing playing: still a call
    Lines lines = log();
    // Two stop-all lines in a row also show that the stop of the idle channel between them left no
    // line.
    EXPECT_EQ(Lines(lines.end() - 2, lines.end()), (Lines{"stop-all", "stop-all"}));
}

TEST_F(SoundSystemTest, PositionRunsWithinOnePlay) {
    auto ch = sounds.loop(sound("m", 400), 1, 3);
    loop.advance(100);
    EXPECT_DOUBLE_EQ(ch->positionMs(), 100);
    // 500 ms in, the second play of 400 ms is at 100 again.
    loop.advance(400);
    EXPECT_DOUBLE_EQ(ch->positionMs(), 100);
    // Now past the end at 3 x 400 = 1200 ms. The rest position is 400 and not 0, which a plain
    // remainder of 1200 by 400 would give.
    loop.advance(1000);
    EXPECT_FALSE(ch->playing());
    EXPECT_DOUBLE_EQ(ch->positionMs(), 400) << "an ended channel rests at its end";
}

// Completing inside loop() would come before the caller could set a callback, and it would be
// lost. The end is therefore left to the event loop, where even an advance of 0 ms delivers it.
TEST_F(SoundSystemTest, EmptySoundCompletesOnTheLoopNotInsidePlay) {
    SoundDef empty = sound("nothing", 100);
    empty.notes.clear();
    bool done = false;
    auto ch = sounds.loop(empty, 1); // even endless: there is nothing to repeat
    ch->setOnComplete([&] { done = true; });
    EXPECT_FALSE(done);
    loop.advance(0);
    EXPECT_TRUE(done);
    EXPECT_FALSE(ch->playing());
}

// Both sounds are due at 100 ms. a's completion stops all, so c must be dropped although its time
// has come, and the sound started in the same callback must survive and run until 200 ms.
TEST_F(SoundSystemTest, CompletionMayStartAndStopSounds) {
    auto first = sounds.play(sound("a", 100));
    SoundChannelRef next;
    first->setOnComplete([&] {
        sounds.stopAll();
        next = sounds.play(sound("b", 100));
    });
    auto other = sounds.play(sound("c", 100)); // due at the same time, stopped by a's completion
    bool otherDone = false;
    other->setOnComplete([&] { otherDone = true; });
    loop.advance(100);
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->playing());
    EXPECT_FALSE(otherDone);
    loop.advance(100);
    EXPECT_FALSE(next->playing());
}

// The channel is kept after its sound system is gone. By then it must be idle, take calls without
// effect on the lost system, and never complete, even though the loop it was timed by runs on.
TEST(SoundSystemLifetime, HandlesOutliveTheSystem) {
    EventLoop loop(true);
    SoundChannelRef ch;
    bool done = false;
    {
        SoundSystem sounds(loop);
        ch = sounds.play(SoundDef{});
        ch->setOnComplete([&] { done = true; });
    }
    EXPECT_FALSE(ch->playing());
    ch->stop();
    ch->setVolume(0.5);
    EXPECT_GE(ch->positionMs(), 0);
    loop.advance(10000);
    EXPECT_FALSE(done);
    ActivityLog::instance().take("sounds");
}

// The log lines depend on this form: no trailing zeros, and no decimal point for whole values.
TEST(SoundSystemFormat, VolumeIsPrintedCompactly) {
    EXPECT_EQ(SoundSystem::formatVolume(1), "1");
    EXPECT_EQ(SoundSystem::formatVolume(0.5), "0.5");
    EXPECT_EQ(SoundSystem::formatVolume(0.8), "0.8");
    EXPECT_EQ(SoundSystem::formatVolume(0.2), "0.2");
    EXPECT_EQ(SoundSystem::formatVolume(0), "0");
    EXPECT_EQ(SoundSystem::formatVolume(0.125), "0.125");
}

} // namespace
} // namespace qv::rt
