// Tweens: the default easing, the exact end, replacement on the same property, and their ends.

#include <gtest/gtest.h>

#include <memory>

#include "runtime/events/event_loop.h"

namespace qv::rt {
namespace {

// Checks the easing functions at fixed points, then runs tweens on a manually advanced loop and
// checks the values they write and whether their completions run. The tests describe a property by
// a target address, a name and a getter and setter; the loop uses target and name to decide which
// tween a new one replaces or a kill ends. Values change only at frame ticks, about 33.3 ms apart,
// so each test advances the clock before it looks at the result.
struct Easing {
    const char* name;
    Ease ease;
    // Expected outputs for the inputs 0, 0.25, 0.5 and 1; quad out at 0.25, for example, is 1 -
    // 0.75 * 0.75 = 0.4375.
    double at0, atQuarter, atHalf, at1;
};

TEST(Easing, Curves) {
    const Easing cases[] = {
        {"quad out", easeQuadOut, 0, 0.4375, 0.75, 1},
        {"quad in", easeQuadIn, 0, 0.0625, 0.25, 1},
        {"quad in-out", easeQuadInOut, 0, 0.125, 0.5, 1},
        {"linear", easeLinear, 0, 0.25, 0.5, 1},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(c.ease(0), c.at0) << c.name;
        EXPECT_DOUBLE_EQ(c.ease(0.25), c.atQuarter) << c.name;
        EXPECT_DOUBLE_EQ(c.ease(0.5), c.atHalf) << c.name;
        EXPECT_DOUBLE_EQ(c.ease(1), c.at1) << c.name;
    }
}

class Tweens : public ::testing::Test {
  protected:
    struct Thing {
        double x = 0, y = 0;
    };
    TweenProp prop(Thing& t, const char* name) {
        TweenProp p;
        p.target = &t;
        p.prop = name;
        // The getter and setter keep this raw pointer, so the object must outlive the tween. Any
        // name other than "x" selects y.
        double* v = std::string(name) == "x" ? &t.x : &t.y;
        p.get = [v] { return *v; };
        p.set = [v](double d) { *v = d; };
        return p;
    }
    EventLoop loop{true};
    Owner owner{loop, "test"};
    Thing thing;
    int done = 0;
};

TEST_F(Tweens, UseQuadraticEaseOutByDefaultAndEndExactlyOnTheTarget) {
    thing.x = 10;
    loop.tween(owner, prop(thing, "x"), 0.3, 1.0, [&] { ++done; });
    loop.advance(200); // tweens move at the frame ticks: the sixth lands at 200 ms
    // At 0.2 of the duration the ease gives 1 - 0.8 * 0.8 = 0.36, so x is about 6.508.
    EXPECT_NEAR(thing.x, 10 + (0.3 - 10) * 0.36, 1e-9);
    loop.advance(300);
    EXPECT_NEAR(thing.x, 10 + (0.3 - 10) * 0.75, 1e-9);
    EXPECT_EQ(done, 0);
    loop.advance(600);
    EXPECT_EQ(thing.x, 0.3); // exactly, not within rounding
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(loop.tweening(&thing));
    loop.advance(1000);
    EXPECT_EQ(done, 1);
}

TEST_F(Tweens, ASecondTweenOnTheSamePropertyReplacesTheFirst) {
    int firstDone = 0;
    loop.tween(owner, prop(thing, "x"), 100, 1.0, [&] { ++firstDone; });
    loop.tween(owner, prop(thing, "y"), 50, 1.0, [&] { ++done; }); // another property: untouched
    loop.advance(500);
    double mid = thing.x;
    loop.tween(owner, prop(thing, "x"), -20, 0.5, [&] { done += 10; });
    // The first tween had brought x to 75 at its halfway point. The new one starts there and heads
    // for -20, while the old one would have moved x up.
    loop.advanceOneFrame();
    EXPECT_LT(thing.x, mid); // on its way from where the first one left it
    loop.advance(2000);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(thing.x, -20);
    EXPECT_EQ(thing.y, 50);
    // 1 from the y tween plus 10 from the replacement; the replaced tween's completion never runs.
    EXPECT_EQ(done, 11);
}

TEST_F(Tweens, AReplacementMadeByACompletionInTheSameTickWins) {
    // Both end at the same tick; the first one's completion replaces the second before its completion ran.
    loop.tween(owner, prop(thing, "x"), 1, 0.5,
               [&] { loop.tween(owner, prop(thing, "y"), 7, 0.5, [&] { done += 10; }); });
    loop.tween(owner, prop(thing, "y"), 2, 0.5, [&] { done += 1; });
    loop.advance(2000);
    // A result of 11 would mean that the replaced tween's completion still ran.
    EXPECT_EQ(done, 10);
    EXPECT_EQ(thing.y, 7);
}

TEST_F(Tweens, KillingEndsWithoutCompletion) {
    struct Case {
        const char* name;
        std::function<void(EventLoop&, Thing&)> kill;
        bool xRuns, yRuns;
    };
    const Case cases[] = {
        {"one property", [](EventLoop& l, Thing& t) { l.killTweensOf(&t, "x"); }, false, true},
        {"the whole target", [](EventLoop& l, Thing& t) { l.killTweensOf(&t); }, false, false},
        {"another target", [](EventLoop& l, Thing&) { l.killTweensOf(&l); }, true, true},
    };
    for (const auto& c : cases) {
        Thing t;
        int xd = 0, yd = 0;
        loop.tween(owner, prop(t, "x"), 1, 0.2, [&] { ++xd; });
        loop.tween(owner, prop(t, "y"), 1, 0.2, [&] { ++yd; });
        // No tick has passed yet, so a killed tween leaves its property at 0.
        c.kill(loop, t);
        loop.advance(500);
        EXPECT_EQ(xd, c.xRuns ? 1 : 0) << c.name;
        EXPECT_EQ(yd, c.yRuns ? 1 : 0) << c.name;
        EXPECT_EQ(t.x, c.xRuns ? 1 : 0) << c.name;
    }
}

TEST_F(Tweens, ATweenOfAnExpiredTargetEndsSilently) {
    auto token = std::make_shared<int>(0);
    TweenProp p = prop(thing, "x");
    p.alive = token;
    loop.tween(owner, p, 100, 1.0, [&] { ++done; });
    loop.advance(100);
    double at = thing.x;
    // The tween watches this token instead of the object itself: once it expires, x keeps its last
    // value and the completion is dropped.
    token.reset();
    loop.advance(2000);
    EXPECT_EQ(thing.x, at);
    EXPECT_EQ(done, 0);
}

TEST_F(Tweens, AZeroLengthTweenLandsAtTheNextTick) {
    loop.tween(owner, prop(thing, "x"), 5, 0, [&] { ++done; });
    // Starting a tween writes nothing, even with zero duration; the value and the completion both
    // wait for the tick.
    EXPECT_EQ(thing.x, 0);
    loop.advanceOneFrame();
    EXPECT_EQ(thing.x, 5);
    EXPECT_EQ(done, 1);
}

} // namespace
} // namespace qv::rt
