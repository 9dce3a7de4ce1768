// The second world's levels of three slots as their shipped files play them: each file passes the load
// check, every end of a drag leaves the spots still and no slot glowing, and the lose panel's first
// frame touches input only where the level's record says so.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "level_engine/level_file_check.h"
#include "level_engine/level_run.h"

namespace qv::level_engine::testing {
namespace {

struct Level {
    int number;
    bool failStartUnlocks; // the lose panel's first frame switches input on
};
const Level kLevels[] = {{77, false}, {78, true},  {79, false}, {80, false}, {81, false}, {82, false},
                         {83, true},  {84, false}, {86, true},  {87, false}, {88, true}};

// The way a drag ends: a release in the bar, the pointer leaving the stage, a forbidden zone.
enum class End { Release, Leave, Forbidden };

std::vector<int> litNow(LevelRun& run, int spots) {
    std::vector<int> out;
    for (int n = 1; n <= spots; ++n)
        if (run.scene("Glow")->child("glow" + std::to_string(n))->currentFrame() >= 2) out.push_back(n);
    return out;
}

TEST(Levels77To82, TheShippedFilesPassTheLoadCheck) {
    for (const Level& l : kLevels) {
        LevelRun run(l.number);
        ASSERT_TRUE(run.error.empty()) << run.error;
        ASSERT_TRUE(run.load()) << run.error;
        std::vector<std::string> p = checkLevelFile(*run.package, *run.levelDomain, l.number);
        EXPECT_TRUE(p.empty()) << l.number << ": " << (p.empty() ? "" : p.front());
    }
}

TEST(Levels77To82, EveryEndOfADragDarkensEverySpotAndNoSlotGlows) {
    for (const Level& l : kLevels) {
        LevelRun run(l.number);
        ASSERT_TRUE(run.start()) << run.error;
        ASSERT_TRUE(run.reachPlay());
        const LevelRecord& rec = run.level->record();
        int spots = rec.glowSpots->spotCount;
        for (int k = 1; k <= rec.slotCount; ++k)
            for (End end : {End::Release, End::Leave, End::Forbidden}) {
                SCOPED_TRACE(std::to_string(l.number) + " object " + std::to_string(k) + " end " +
                             std::to_string(static_cast<int>(end)));
                rt::Point home = LevelRun::centre(*run.object(k));
                run.drag(run.object(k), {home.x, home.y - 30}, false);
                std::vector<int> lit = rec.glowSpots->litSpots.at(k);
                std::sort(lit.begin(), lit.end());
                EXPECT_EQ(litNow(run, spots), lit);
                EXPECT_EQ(run.level->slotBackground(k)->filters().size(),
                          rec.variants.dragSlotGlow ? 1u : 0u);
                if (end == End::Release) run.pointer.up(home.x, home.y - 30);
                if (end == End::Leave) run.pointer.leave();
                if (end == End::Forbidden) {
                    run.pointer.move(1210, 590); // onto H4
                    run.frames(1);
                    run.pointer.up(1210, 590);
                }
                EXPECT_FALSE(run.level->clicked);
                EXPECT_TRUE(litNow(run, spots).empty());
                for (int s = 1; s <= rec.slotCount; ++s)
                    EXPECT_TRUE(run.level->slotBackground(s)->filters().empty()) << s;
                EXPECT_EQ(run.animLabel(), "a1");
                run.frames(2);
            }
    }
}

// The bar cannot be reached while an object is hidden (a drop on its target locks input and slides the
// bar away), so the hidden object is set up directly.
TEST(Levels77To82, AReleaseShowsTheOtherObjectsAgainWhereTheRecordSaysSo) {
    for (const Level& l : kLevels) {
        LevelRun run(l.number);
        ASSERT_TRUE(run.start()) << run.error;
        ASSERT_TRUE(run.reachPlay());
        run.object(2)->setVisible(false);
        rt::Point home = LevelRun::centre(*run.object(1));
        run.drag(run.object(1), {home.x, home.y - 30});
        EXPECT_EQ(run.object(2)->visible(), run.level->record().variants.showOtherSlotsAfterDrop) << l.number;
        EXPECT_TRUE(run.object(1)->visible()) << l.number;
    }
}

TEST(Levels77To82, TheLosePanelsFirstFrameLeavesInputAsItWasUnlessTheRecordUnlocks) {
    for (const Level& l : kLevels) {
        for (bool before : {false, true}) {
            LevelRun run(l.number);
            ASSERT_TRUE(run.start()) << run.error;
            ASSERT_TRUE(run.reachPlay());
            if (before)
                run.level->enabletrue();
            else
                run.level->enablefalse();
            run.level->Fail_start();
            EXPECT_FALSE(run.level->Failmsg->visible());
            EXPECT_EQ(run.game()->mouseChildren, before || l.failStartUnlocks) << l.number << " " << before;
        }
    }
}

} // namespace
} // namespace qv::level_engine::testing
