// Level 87's level clock runs on through the in-level settings' pause and stands still at the banner.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "level_engine/level_run.h"

namespace qv::level_engine::testing {
namespace {

TEST(Level87, TheClockRunsThroughTheSettingsPauseAndStandsAtTheBanner) {
    LevelRun run(87);
    ASSERT_TRUE(run.start()) << run.error;
    ASSERT_TRUE(run.reachPlay());
    int before = run.level->timeCount;
    run.common->pausevar = true; // the in-level settings hold the common pause flag
    run.ms(5000);
    EXPECT_EQ(run.level->timeCount, before + 5);
    run.common->pausevar = false;
    run.dragOnto(1, "hit1");
    ASSERT_TRUE(run.until([&] { return run.label() == "zoom1"; }, 10000));
    int atBanner = run.level->timeCount;
    double from = run.loop.now();
    bool still = true;
    run.until(
        [&] {
            if (run.label() != "zoom1") return true; // cong has counted and reset the attempt
            still = still && run.level->timeCount == atBanner;
            return false;
        },
        10000);
    EXPECT_GT(run.loop.now() - from, 1000); // the clock ticked at least once meanwhile
    EXPECT_TRUE(still);
}

} // namespace
} // namespace qv::level_engine::testing
