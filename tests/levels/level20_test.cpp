// Level 20's level clock: it stands still at zoom1, so that the banner adds nothing to the stars, the
// score or the time shown; its text never cuts the minutes; open settings stop it.

#include <gtest/gtest.h>

#include "level_engine/level_run.h"

namespace qv::levels {
namespace {

using level_engine::testing::LevelRun;

class Level20Clock : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(run.start()) << run.error;
        ASSERT_TRUE(run.reachPlay());
    }
    LevelRun run{20};
};

TEST_F(Level20Clock, ASuccessAtFiveMinutesKeepsItsTimeThroughTheBanner) {
    run.dragOnto(1, "man");
    ASSERT_EQ(run.animLabel(), "a4");
    rt::ClipRef a4 = run.scene("AnimUI")->child("a4");
    // Right after a tick that leaves fewer than 30 frames to a4's end (frame 50): no other tick falls
    // before the end script.
    int t = run.level->timeCount;
    ASSERT_TRUE(run.until(
        [&] {
            if (run.level->timeCount == t) return false;
            t = run.level->timeCount;
            return a4->currentFrame() >= 21;
        },
        3000));
    run.level->timeCount = 299;
    run.level->timerfun();
    ASSERT_TRUE(run.until([&] { return run.label() == "zoom1"; }, 1000));
    EXPECT_EQ(run.level->timeCount, 300);
    ASSERT_TRUE(run.until([&] { return run.label() == "cong"; }, 30000));
    EXPECT_GT(run.loop.now(), 2000); // the banner played for seconds
    EXPECT_EQ(run.shell->starCount, 3);
    EXPECT_EQ(run.level->scoreValue, 10000);
    EXPECT_EQ(run.level->min() + ":" + run.level->sec(), "05:00");
    EXPECT_EQ(run.hud("timeText")->text(), "05:00");
}

TEST_F(Level20Clock, TheTextShowsWholeMinutesAndSeconds) {
    struct Case {
        int before;
        const char* shown;
    };
    for (Case c : {Case{58, "00:59"}, Case{59, "01:00"}, Case{5999, "100:00"}}) {
        run.level->timeCount = c.before;
        run.level->timerfun();
        EXPECT_EQ(run.hud("timeText")->text(), c.shown);
    }
}

TEST_F(Level20Clock, OpenSettingsStopTheClock) {
    run.tap(run.hud("settings_btn"));
    ASSERT_TRUE(run.common->pausevar);
    int t = run.level->timeCount;
    run.ms(3000);
    EXPECT_EQ(run.level->timeCount, t);
    run.level->close_setting();
    run.ms(3000);
    EXPECT_EQ(run.level->timeCount, t + 3);
}

} // namespace
} // namespace qv::levels
