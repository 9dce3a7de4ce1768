// Timeouts, intervals, handles and frame ticks on the manual clock.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/events/event_loop.h"

namespace qv::rt {
namespace {

// Runs timers, frame ticks and tick listeners on an event loop whose clock moves only when a test
// calls advance or advanceOneFrame, then checks what ran and at which loop time. Each test
// registers its callbacks first, moves the clock and only then looks at the results. Some tests
// collect name and time pairs in the fixture's list and compare the whole list, so order, time and
// missing or extra runs are checked together; the others count runs in local variables. GoogleTest
// builds a new fixture for each test, so clock and list start afresh.
struct Fired {
    std::string name;
    double at;
    // Times are compared as exact doubles, so a due time that is off by a rounding error fails the
    // test.
    bool operator==(const Fired&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and prints a mismatch as, for example,
// clock@1000; it has to stay in the same namespace as the struct.
std::ostream& operator<<(std::ostream& os, const Fired& f) {
    return os << f.name << "@" << f.at;
}

class Timers : public ::testing::Test {
  protected:
    // The time is read when the callback runs, not when it is registered, so the list shows the
    // clock as the callback saw it.
    std::function<void()> record(std::string name) {
        return [this, name] { fired.push_back({name, loop.now()}); };
    }
    EventLoop loop{true};
    // Built from the loop, so it must be declared after it: members are destroyed in reverse
    // order, and the owner goes first.
    Owner owner{loop, "test"};
    std::vector<Fired> fired;
};

TEST_F(Timers, FireInTimeOrderOnTheManualClock) {
    loop.setInterval(owner, 1000, record("clock"));
    loop.setTimeout(owner, 1500, record("t1500"));
    loop.setTimeout(owner, 1000, record("t1000")); // same moment as the clock: set later, runs later
    loop.setTimeout(owner, 0, record("t0"));
    loop.setTimeout(owner, -5, record("negative")); // as soon as possible
    // Runs the 0 and -5 timeouts, both at time 0 and in the order they were set, and leaves the
    // clock at 250. The countdown set next is therefore due at 1250 and 2250, not on the full
    // seconds.
    loop.advance(250);
    loop.setInterval(owner, 1000, record("countdown"));
    loop.advance(2000); // to 2250
    loop.advance(1);    // the countdown's tick at 2250 already ran
    const std::vector<Fired> expected = {
        {"t0", 0},           {"negative", 0}, {"clock", 1000}, {"t1000", 1000},
        {"countdown", 1250}, {"t1500", 1500}, {"clock", 2000}, {"countdown", 2250},
    };
    EXPECT_EQ(fired, expected);
}

TEST_F(Timers, DueTimesDoNotDependOnHowTheClockIsAdvanced) {
    // Three ways to cover 3000 ms: one jump, uneven steps that stop just short of a due time (999,
    // then 1999.5), and 300 steps of 10.
    for (const std::vector<double>& steps :
         {std::vector<double>{3000}, std::vector<double>{999, 1, 999.5, 0.5, 1000},
          std::vector<double>(300, 10)}) {
        EventLoop l(true);
        Owner o(l);
        std::vector<double> at;
        // In the single 3000 ms jump this must still see 1000, 2000 and 3000, so the clock has to
        // stop at each due time while the callback runs.
        l.setInterval(o, 1000, [&] { at.push_back(l.now()); });
        for (double s : steps)
            l.advance(s);
        EXPECT_EQ(at, (std::vector<double>{1000, 2000, 3000})) << steps.size() << " steps";
        EXPECT_EQ(l.now(), 3000);
    }
}

TEST_F(Timers, ThirtyFrameTicksASecondBetweenTheTimers) {
    std::vector<double> frameTimes;
    loop.setFrameHook([&] { frameTimes.push_back(loop.now()); });
    uint64_t framesSeenAt50 = 0, framesSeenAt1000 = 0;
    loop.setTimeout(owner, 50, [&] { framesSeenAt50 = loop.frameCount(); });
    loop.setTimeout(owner, 1000, [&] { framesSeenAt1000 = loop.frameCount(); });
    loop.advance(1000);
    EXPECT_EQ(loop.frameCount(), 30u);
    ASSERT_EQ(frameTimes.size(), 30u);
    // Compared exactly: adding a rounded 33.3 ms thirty times could miss 1000 by a tiny amount.
    EXPECT_EQ(frameTimes.back(), 1000); // no drift over a second of ticks
    // Ticks fall at about 33.3 and 66.7 ms, so one has passed at 50.
    EXPECT_EQ(framesSeenAt50, 1u);
    EXPECT_EQ(framesSeenAt1000, 29u); // a timer due with a tick runs before it
    loop.advance(59000);
    EXPECT_EQ(loop.frameCount(), 1800u);
    EXPECT_EQ(frameTimes.back(), 60000);
    loop.advanceOneFrame();
    EXPECT_EQ(loop.frameCount(), 1801u);
}

TEST_F(Timers, ClearingIsHarmlessForZeroStaleAndClearedHandles) {
    // Due at 10 and fired by the advance to 20, so its handle is stale when it is cleared below.
    TimerId t = loop.setTimeout(owner, 10, record("t"));
    loop.advance(20);
    TimerId i = loop.setInterval(owner, 10, record("i"));
    loop.clear(i);
    struct Case {
        const char* name;
        TimerId id;
    };
    const Case cases[] = {
        {"zero", 0}, {"fired timeout", t}, {"cleared interval", i}, {"never issued", 999999}};
    // Set at 20 and due at 30. It must survive each clear, which would fail if a stale handle
    // could reach a newer timer.
    TimerId live = loop.setTimeout(owner, 10, record("live"));
    for (const auto& c : cases) {
        loop.clear(c.id);
        EXPECT_TRUE(loop.active(live)) << c.name;
    }
    loop.advance(50);
    EXPECT_EQ(fired, (std::vector<Fired>{{"t", 10}, {"live", 30}}));
}

TEST_F(Timers, AnIntervalMayClearItselfAndATimeoutClearedBeforeItsTimeNeverRuns) {
    TimerId self = 0;
    int ticks = 0;
    // The id is known only after setInterval returns, so the callback captures the variable by
    // reference and reads it when it runs.
    self = loop.setInterval(owner, 100, [&] {
        // The third run is at 300; without the clear, the advance to 1000 would give ten.
        if (++ticks == 3) loop.clear(self);
    });
    TimerId doomed = loop.setTimeout(owner, 150, record("doomed"));
    loop.setTimeout(owner, 120, [&] { loop.clear(doomed); });
    loop.advance(1000);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(fired.empty());
    EXPECT_FALSE(loop.active(self));
}

TEST_F(Timers, StartingAnIntervalIntoAHandleClearsTheOneItHeld) {
    TimerId handle = 0;
    loop.startInterval(handle, owner, 1000, record("first"));
    TimerId firstId = handle;
    loop.advance(500);
    // The clock is at 500, so the first interval never reached its due time of 1000, and the
    // second counts from here: 1500 and 2500.
    loop.startInterval(handle, owner, 1000, record("second"));
    EXPECT_NE(handle, firstId);
    EXPECT_FALSE(loop.active(firstId));
    loop.advance(2000);
    EXPECT_EQ(fired, (std::vector<Fired>{{"second", 1500}, {"second", 2500}}));
    // A callback that restarts its own handle replaces itself.
    fired.clear();
    // Set at 2500, so it runs at 2600 and puts a 300 ms interval in its own place; that one runs
    // at 2900, and its next run at 3200 lies beyond the advance to 3000.
    loop.startInterval(handle, owner, 100, [&] {
        fired.push_back({"restart", loop.now()});
        loop.startInterval(handle, owner, 300, record("after"));
    });
    loop.advance(500);
    EXPECT_EQ(fired, (std::vector<Fired>{{"restart", 2600}, {"after", 2900}}));
}

TEST_F(Timers, OwnersCancelEverythingTheyStarted) {
    struct Case {
        const char* name;
        std::function<void(EventLoop&, Owner&, int&)> start;
    };
    const Case cases[] = {
        {"timeout", [](EventLoop& l, Owner& o, int& n) { l.setTimeout(o, 100, [&n] { ++n; }); }},
        {"interval", [](EventLoop& l, Owner& o, int& n) { l.setInterval(o, 100, [&n] { ++n; }); }},
        {"tick listener", [](EventLoop& l, Owner& o, int& n) { l.addTickListener(o, &n, [&n] { ++n; }); }},
        {"tween",
         [](EventLoop& l, Owner& o, int& n) {
             TweenProp p;
             p.target = &n;
             p.prop = "x";
             p.get = [] { return 0.0; };
             // Counts tween updates, so a tween that still moves after its owner is cancelled
             // shows up even before its completion adds 100.
             p.set = [&n](double) { ++n; };
             l.tween(o, p, 1, 0.5, [&n] { n += 100; });
         }},
    };
    for (const auto& c : cases) {
        for (bool destroy : {false, true}) {
            EventLoop l(true);
            // Starts the same kind of work on the same loop and must keep running, which shows
            // that cancelling reaches one owner only. The two counters have different addresses,
            // so the listener keys and tween targets don't collide.
            Owner keeper(l, "shell");
            int kept = 0, cancelled = 0;
            auto level = std::make_unique<Owner>(l, "level");
            c.start(l, keeper, kept);
            c.start(l, *level, cancelled);
            if (destroy)
                level.reset();
            else
                level->cancelAll();
            l.advance(1000);
            EXPECT_EQ(cancelled, 0) << c.name << (destroy ? " (destroyed)" : " (cancelled)");
            EXPECT_GT(kept, 0) << c.name;
            if (!destroy) { // the owner stays usable
                c.start(l, *level, cancelled);
                l.advance(1000);
                EXPECT_GT(cancelled, 0) << c.name;
            }
        }
    }
}

TEST_F(Timers, AnOwnerCancelledFromItsOwnCallbackStopsAtOnce) {
    auto level = std::make_unique<Owner>(loop, "level");
    int after = 0;
    // Destroys the owner of the very callback that is running. The second timeout and the
    // interval's next run are due at this same moment, 100, and must not follow.
    loop.setTimeout(*level, 100, [&] { level.reset(); });
    loop.setTimeout(*level, 100, [&] { ++after; });
    loop.setInterval(*level, 50, [&] { ++after; }); // ran once at 50
    loop.advance(1000);
    EXPECT_EQ(after, 1);
}

TEST_F(Timers, TheSameTickListenerKeyRegistersOnce) {
    int a = 0, b = 0;
    int key1 = 0, key2 = 0; // only their addresses are the keys
    loop.addTickListener(owner, &key1, [&] { ++a; });
    loop.addTickListener(owner, &key1, [&] { a += 100; });
    loop.addTickListener(owner, &key2, [&] {
        ++b;
        loop.removeTickListener(&key2); // removal inside the listener itself
    });
    EXPECT_TRUE(loop.hasTickListener(&key1));
    loop.advanceOneFrame();
    loop.advanceOneFrame();
    // One per tick from the first registration; the second one under the same key was ignored, or
    // this would be in the hundreds.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(loop.hasTickListener(&key2));
    // Removed and registered again: once more, from the next tick.
    loop.removeTickListener(&key1);
    loop.addTickListener(owner, &key1, [&] { a += 10; });
    loop.addTickListener(owner, &key1, [&] { a += 1000; });
    loop.advanceOneFrame();
    // The earlier 2 plus 10 from the new registration; the duplicate worth 1000 is ignored again.
    EXPECT_EQ(a, 12);
}

TEST_F(Timers, AListenerAddedDuringATickStartsAtTheNext) {
    int late = 0;
    int k1, k2;
    // This runs on each tick and so adds the second listener again on the next one, where its key
    // is already registered; the count still ends at 1.
    loop.addTickListener(owner, &k1, [&] { loop.addTickListener(owner, &k2, [&] { ++late; }); });
    loop.advanceOneFrame();
    EXPECT_EQ(late, 0);
    loop.advanceOneFrame();
    EXPECT_EQ(late, 1);
}

} // namespace
} // namespace qv::rt
