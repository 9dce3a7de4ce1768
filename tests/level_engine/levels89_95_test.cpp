// Forms of levels 89 to 95 that no drop reaches: the outcome start that plays on, and the slots that a
// drop shows again while an outcome plays.

#include <gtest/gtest.h>

#include "level_engine/level_run.h"

namespace qv::level_engine::testing {
namespace {

// The drop enters an outcome at its frame 2, so the start script on frame 1 only runs when the
// sub-clip is sent back there: it plays on from frame 2 and leaves input as it was, locked or not.
TEST(Levels89To95, AnOutcomeThatPlaysOnNeverRestsOnItsFirstFrame) {
    for (const char* label : {"a2", "a3", "a4"}) {
        for (bool unlocked : {false, true}) {
            SCOPED_TRACE(std::string(label) + (unlocked ? " unlocked" : " locked"));
            LevelRun run(91);
            ASSERT_TRUE(run.start()) << run.error;
            ASSERT_TRUE(run.reachPlay());
            int k = label[1] == '4' ? 1 : label[1] == '2' ? 2 : 3;
            run.dragOnto(k, k == 1 ? "hit1" : k == 2 ? "hit2" : "hit3");
            ASSERT_EQ(run.animLabel(), label);
            EXPECT_FALSE(run.game()->mouseChildren); // the outcome label locks
            rt::ClipRef sub = run.scene("AnimUI")->child(label);
            ASSERT_TRUE(sub);
            run.frames(3);
            if (unlocked) run.level->enabletrue();
            sub->gotoAndStop(1);
            run.frames(1);
            EXPECT_TRUE(sub->playing());
            EXPECT_GE(sub->currentFrame(), 2);
            EXPECT_EQ(run.game()->mouseChildren, unlocked);
        }
    }
}

// A second drop while an outcome plays cannot happen in play (input is off and the bar out of view);
// forced here, it brings the object that started the outcome back into its slot.
TEST(Levels89To95, ADropDuringAnOutcomeShowsTheObjectThatStartedIt) {
    LevelRun run(90);
    ASSERT_TRUE(run.start()) << run.error;
    ASSERT_TRUE(run.reachPlay());
    run.dragOnto(2, "hit2");
    ASSERT_EQ(run.animLabel(), "a2");
    EXPECT_FALSE(run.object(2)->visible());
    run.ms(600); // the bar has slid out
    run.level->enabletrue();
    run.bar()->setY(0);
    rt::Point home = LevelRun::centre(*run.object(1));
    run.drag(run.object(1), {home.x, home.y - 30});
    EXPECT_TRUE(run.object(2)->visible());
    EXPECT_TRUE(run.object(1)->visible());
    EXPECT_EQ(run.animLabel(), "a2");
}

} // namespace
} // namespace qv::level_engine::testing
