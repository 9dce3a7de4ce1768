// Level 76 and the second world's rules: one target per object, glow spots with the ten-second
// penalty, and the countdown's forced end.

#include <gtest/gtest.h>

#include "level_engine/level_run.h"

namespace qv::level_engine::testing {
namespace {

class Level76 : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(run.start()) << run.error;
        ASSERT_TRUE(run.reachPlay());
        run.sounds();
    }
    rt::ClipRef spot(int n) { return run.scene("Glow")->child("glow" + std::to_string(n)); }
    bool lit(int n) { return spot(n)->currentFrame() >= 2; }
    bool marked(int n) { return spot(n)->child("wrong")->visible(); }
    // Drags object k and lets go with its centre at a stage point.
    void dropAt(int k, rt::Point p) { run.drag(run.object(k), p); }
    LevelRun run{76};
};

TEST_F(Level76, TheSpotsOfTheDraggedObjectLightAndADropOnOneCostsTenSeconds) {
    run.drag(run.object(2), {300, 250}, false); // somewhere clear, still held
    EXPECT_TRUE(lit(1));
    EXPECT_TRUE(lit(2));
    EXPECT_FALSE(lit(3));
    EXPECT_TRUE(lit(4));
    int left = run.level->Tcount;
    // Where spots 1 and 4 overlap: spot 1 is tested first and takes the penalty alone.
    run.pointer.move(630, 290);
    run.pointer.up(630, 290);
    EXPECT_TRUE(marked(1));
    EXPECT_FALSE(marked(4));
    EXPECT_EQ(run.level->Tcount, left - 10);
    EXPECT_EQ(run.level->Fcount + run.level->Tcount, 181);
    for (int n = 1; n <= 4; ++n)
        EXPECT_FALSE(lit(n)) << n;
    rt::ClipRef pop = run.hud("Time_Txt");
    EXPECT_TRUE(pop->playing());
    EXPECT_EQ(pop->child("Txt")->child("txt")->text(), "-10");
    EXPECT_EQ(run.animLabel(), "a1");
    EXPECT_EQ(run.object(2)->x(), 640);
    run.ms(500);
    EXPECT_FALSE(marked(1));
    EXPECT_EQ(pop->currentFrame(), 15);
    // Spot 3 is not among object 2's tested spots: no cost.
    left = run.level->Tcount;
    int shown = std::stoi(run.countdownText()); // the panel shows the penalty at its next tick only
    EXPECT_GT(shown, left);
    dropAt(2, LevelRun::centre(*spot(3)));
    EXPECT_FALSE(marked(3));
    EXPECT_GE(run.level->Tcount, left - 1);
    run.ms(1000);
    EXPECT_EQ(run.countdownText(), std::to_string(run.level->Tcount));
    EXPECT_LE(run.level->Tcount, shown - 11);
}

TEST_F(Level76, TargetZonesComeBeforeAnySpot) {
    // Spot 2 lies on the demon's zone: the cockroach there rescues all the same.
    ASSERT_TRUE(run.scene("hit1")->hitTestObject(*spot(2)));
    int left = run.level->Tcount;
    run.dragOnto(1, "hit1");
    EXPECT_EQ(run.animLabel(), "a4");
    EXPECT_FALSE(marked(2));
    EXPECT_GE(run.level->Tcount, left - 1); // a normal tick may fall within the drag, no penalty
    ASSERT_TRUE(run.until([&] { return run.label() == "zoom1"; }, 6000));
    EXPECT_TRUE(contains(run.sounds(), "play Hell_soul 0.8"));
}

TEST_F(Level76, TheWrongTargetsPlayTheirReactionsAndCostAHeart) {
    run.dragOnto(3, "hit3");
    EXPECT_EQ(run.animLabel(), "a2");
    ASSERT_TRUE(run.until([&] { return run.shell->lifeCount == 1; }, 4000));
    EXPECT_TRUE(contains(run.sounds(), "play ohnoboy1 0.8"));
    ASSERT_TRUE(run.until([&] { return run.playing(); }, 3000));
    run.dragOnto(2, "hit2");
    EXPECT_EQ(run.animLabel(), "a3");
    ASSERT_TRUE(run.until([&] { return run.shell->lifeCount == 2; }, 3000));
    EXPECT_TRUE(contains(run.sounds(), "play ohgodboy 0.8"));
    // The second world stores puzzle1 as true.
    EXPECT_TRUE(run.level->sharedobjData.get("puzzle1").isBool());
}

TEST_F(Level76, ThePenaltyNearTheEnd) {
    struct Case {
        int tcount;            // seconds left before the penalty
        int fcount, left;      // right after it
        bool popup;            // the "-10" pop-up plays
        const char* nextShown; // the panel after the next tick
        bool timeOutNext;      // the time-out starts at that tick
    };
    for (Case c : {Case{100, 91, 90, true, "89", false}, Case{11, 180, 1, true, "0", true},
                   Case{8, 179, 2, false, "1", true}}) {
        SCOPED_TRACE(c.tcount);
        LevelRun r(76);
        ASSERT_TRUE(r.start());
        ASSERT_TRUE(r.reachPlay());
        r.level->Tcount = c.tcount;
        r.level->Fcount = 181 - c.tcount;
        rt::ClipRef pop = r.hud("Time_Txt");
        int popFrame = pop->currentFrame();
        r.level->TimeReduce();
        EXPECT_EQ(r.level->Fcount, c.fcount);
        EXPECT_EQ(r.level->Tcount, c.left);
        EXPECT_EQ(pop->playing(), c.popup);
        if (!c.popup) {
            EXPECT_EQ(pop->currentFrame(), popFrame);
        }
        r.ms(1000);
        EXPECT_EQ(r.countdownText(), c.nextShown);
        EXPECT_EQ(r.animLabel() == "a5", c.timeOutNext);
        if (c.tcount == 100) {
            EXPECT_EQ(r.panel()->child("Release_btn")->currentFrame(), 92);
        }
    }
}

TEST_F(Level76, APenaltyOverStep175SkipsTheWarning) {
    run.level->Tcount = 14;
    run.level->Fcount = 167;
    run.level->TimeReduce(); // 167 -> 177
    int warnings = 0;
    for (int i = 0; i < 5; ++i) {
        run.ms(1000);
        for (auto& s : run.sounds())
            warnings += s == "play last_Timer 0.8";
    }
    EXPECT_EQ(warnings, 0);
    EXPECT_EQ(run.animLabel(), "a5");
}

TEST_F(Level76, TheForcedEndDuringTheRescueShowsZeroAndTheLevelCompletes) {
    run.level->Tcount = 12;
    run.level->Fcount = 169;
    run.dragOnto(1, "hit1");
    run.level->TimeReduce(); // taken meanwhile: carries the count to its end
    run.ms(1000);
    EXPECT_EQ(run.countdownText(), "0");
    EXPECT_EQ(run.level->Tcount, 0);
    EXPECT_FALSE(run.loop.active(run.level->Fid));
    EXPECT_EQ(run.animLabel(), "a4");
    ASSERT_TRUE(run.until([&] { return run.label() == "cong"; }, 8000));
    EXPECT_EQ(run.shell->lifeCount, 0);
}

TEST_F(Level76, AForbiddenZoneEndsTheDragWithoutAPenalty) {
    int left = run.level->Tcount;
    run.drag(run.object(3), LevelRun::centre(*spot(1)), false);
    EXPECT_TRUE(lit(1));
    run.pointer.move(70, 160); // onto H1
    run.frames(1);
    EXPECT_FALSE(run.level->clicked);
    for (int n = 1; n <= 4; ++n)
        EXPECT_FALSE(lit(n)) << n;
    run.pointer.up(70, 160);
    EXPECT_GE(run.level->Tcount, left - 1);
    EXPECT_FALSE(marked(1));
}

TEST_F(Level76, TheTimeOutEndsADragWithoutTestingSpots) {
    run.level->Fcount = 179;
    run.level->Tcount = 2;
    run.drag(run.object(2), LevelRun::centre(*spot(1)), false);
    run.ms(1000);
    EXPECT_EQ(run.animLabel(), "a5");
    run.frames(2);
    EXPECT_FALSE(run.level->clicked);
    EXPECT_FALSE(marked(1));
    EXPECT_FALSE(lit(1));
    EXPECT_EQ(run.object(2)->x(), 640);
    ASSERT_TRUE(run.until([&] { return run.shell->lifeCount == 1; }, 4000));
    EXPECT_TRUE(contains(run.sounds(), "play ohyeah 0.8"));
}

TEST_F(Level76, StarsFollowTheClockWhateverThePenalties) {
    run.level->TimeReduce();
    run.level->TimeReduce();
    run.level->timeCount = 245;
    run.dragOnto(1, "hit1");
    ASSERT_TRUE(run.until([&] { return run.label() == "cong"; }, 8000));
    EXPECT_EQ(run.shell->starCount, 3);
}

} // namespace
} // namespace qv::level_engine::testing
