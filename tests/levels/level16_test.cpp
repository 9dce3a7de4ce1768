// Level 16's slot glow: the dragged object's slot background glows white while the drag lasts, alone,
// and every end of a drag puts it out.

#include <gtest/gtest.h>

#include "level_engine/level_run.h"

namespace qv::levels {
namespace {

using level_engine::testing::LevelRun;

class Level16Glow : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(run.start()) << run.error;
        ASSERT_TRUE(run.reachPlay());
    }
    // Which slot backgrounds carry a filter, as a string of 0 and 1 for slots 1..3.
    std::string glowing() {
        std::string s;
        for (int k = 1; k <= 3; ++k)
            s += run.bar()->child("imc" + std::to_string(k))->filters().empty() ? '0' : '1';
        return s;
    }
    void press(int k) {
        rt::Point p = LevelRun::centre(*run.object(k));
        run.pointer.down(p.x, p.y);
    }
    LevelRun run{16};
};

TEST_F(Level16Glow, APressLightsItsOwnSlotWhiteAndEveryDragEndPutsItOut) {
    press(2);
    EXPECT_EQ(glowing(), "010");
    const rt::Filter& f = run.bar()->child("imc2")->filters().front();
    EXPECT_EQ(f.color, 0xffffffu);
    EXPECT_EQ(f.alpha, 1);
    EXPECT_EQ(f.blurX, 2);
    EXPECT_EQ(f.blurY, 2);
    EXPECT_TRUE(run.object(2)->filters().empty()); // the object itself never glows
    // A second press while the drag runs is refused and lights nothing more.
    rt::Point p3 = LevelRun::centre(*run.object(3));
    run.pointer.down(p3.x, p3.y);
    EXPECT_EQ(glowing(), "010");
    run.pointer.up(1000, 200); // released away from the boy
    EXPECT_EQ(glowing(), "000");

    // Cancelled by a forbidden zone.
    run.drag(run.object(3), LevelRun::centre(*run.scene("H1")), false);
    EXPECT_FALSE(run.level->clicked);
    EXPECT_EQ(glowing(), "000");
    run.pointer.up(70, 160);

    // A wrong object over the boy: out at the release, and none after the rebuild.
    press(3);
    EXPECT_EQ(glowing(), "001");
    run.drag(run.object(3), LevelRun::centre(*run.scene("man")));
    EXPECT_EQ(run.animLabel(), "a2");
    EXPECT_EQ(glowing(), "000");
    ASSERT_TRUE(run.until([&] { return run.shell->lifeCount == 1; }, 5000));
    EXPECT_EQ(glowing(), "000");
}

TEST_F(Level16Glow, TheTimeOutEndsTheDragAndItsGlow) {
    run.drag(run.object(1), {1000, 250}, false);
    EXPECT_EQ(glowing(), "100");
    run.level->Fcount = 179;
    ASSERT_TRUE(run.until([&] { return run.animLabel() == "a5"; }, 3000));
    ASSERT_TRUE(run.until([&] { return !run.level->clicked; }, 200));
    EXPECT_EQ(glowing(), "000");
    EXPECT_EQ(run.object(1)->x(), 480); // back in its slot
    run.pointer.up(1000, 250);
}

TEST_F(Level16Glow, WithEveryHeartBrokenAPressLightsNothing) {
    run.shell->lifeCount = 5;
    press(1);
    EXPECT_FALSE(run.level->clicked);
    EXPECT_EQ(glowing(), "000");
}

} // namespace
} // namespace qv::levels
