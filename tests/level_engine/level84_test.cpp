// Level 84: while an object is dragged the background of its slot glows white, and every end of the
// drag puts it out.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "level_engine/level_run.h"

namespace qv::level_engine::testing {
namespace {

TEST(Level84, TheDraggedObjectsSlotGlowsWhiteUntilTheDragEnds) {
    LevelRun run(84);
    ASSERT_TRUE(run.start()) << run.error;
    ASSERT_TRUE(run.reachPlay());
    auto glowing = [&] {
        std::string s;
        for (int k = 1; k <= 3; ++k)
            s += run.level->slotBackground(k)->filters().empty() ? '0' : '1';
        return s;
    };
    rt::Point home = LevelRun::centre(*run.object(2));
    run.drag(run.object(2), {home.x, home.y - 200}, false);
    EXPECT_EQ(glowing(), "010");
    const rt::Filter& f = run.level->slotBackground(2)->filters().front();
    EXPECT_EQ(f.color, 0xffffffu);
    EXPECT_EQ(f.blurX, 2);
    EXPECT_EQ(f.blurY, 2);
    run.pointer.up(home.x, home.y - 200);
    EXPECT_EQ(glowing(), "000");
    // Cancelled by a forbidden zone.
    run.drag(run.object(2), LevelRun::centre(*run.scene("H1")), false);
    EXPECT_FALSE(run.level->clicked);
    EXPECT_EQ(glowing(), "000");
}

} // namespace
} // namespace qv::level_engine::testing
