// Where levels 1 and 76 put things: a drop target the countdown panel lies over cannot be reached where
// the panel covers it, and a speech bubble under the tutorial's plate or over the drop zone is not read.

#include <gtest/gtest.h>

#include <set>

#include "level_engine/level_run.h"
#include "levels/program_variants.h"

namespace qv::levels {
namespace {

using level_engine::testing::LevelRun;

TEST(ShippedLayout, DropTargetsStandClearOfTheCountdownPanel) {
    for (int level : {1, 76}) {
        LevelRun run{level, {}, testing::programVariants()};
        ASSERT_TRUE(run.start()) << run.error;
        ASSERT_TRUE(run.reachPlay(8000)) << level;
        rt::Rect panel = run.panel()->stageBounds();
        std::set<std::string> targets;
        for (auto& rule : run.level->record().dropRules)
            targets.insert(rule.target);
        for (auto& t : targets) {
            rt::ClipRef zone = run.scene(t);
            ASSERT_TRUE(zone) << level << " " << t;
            EXPECT_FALSE(zone->stageBounds().intersects(panel)) << "level " << level << ": " << t;
        }
    }
}

TEST(ShippedLayout, TheCryForHelpStandsClearOfTheTutorialAndTheDropZone) {
    LevelRun run{1, {}, testing::programVariants()};
    ASSERT_TRUE(run.start()) << run.error;
    auto bubble = [&]() -> rt::ClipRef {
        rt::ClipRef intro = run.scene("AnimUI") ? run.scene("AnimUI")->child("a1") : nullptr;
        return intro ? intro->child("say") : nullptr;
    };
    ASSERT_TRUE(run.until([&] { return bubble() != nullptr; }, 5000));
    rt::Rect say = bubble()->stageBounds();
    EXPECT_FALSE(run.scene("man")->stageBounds().intersects(say));
    rt::ClipRef tutorial = run.scene("Tutorial");
    ASSERT_TRUE(tutorial);
    for (int page = 2; page < tutorial->totalFrames(); ++page) {
        tutorial->gotoAndStop(page);
        rt::ClipRef plate = tutorial->child("plate");
        ASSERT_TRUE(plate) << page;
        EXPECT_FALSE(plate->stageBounds().intersects(say)) << "page " << page;
    }
}

} // namespace
} // namespace qv::levels
