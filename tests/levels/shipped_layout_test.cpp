// Where the shipped levels put things: a drop target the countdown panel lies over cannot be reached where
// the panel covers it, and a speech bubble under the tutorial's plate, the countdown or the drop zone is
// not read.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <vector>

#include "level_engine/level_run.h"
#include "levels/program_variants.h"

namespace qv::levels {
namespace {

using level_engine::testing::LevelRun;

// Every level file the game ships: the first world and the second.
std::vector<int> shippedLevels() {
    std::vector<int> out;
    for (int n = 1; n <= 20; ++n)
        out.push_back(n);
    for (int n = 76; n <= 95; ++n)
        out.push_back(n);
    return out;
}

std::string describe(const rt::Rect& r) {
    std::ostringstream s;
    s << "(" << r.x << ", " << r.y << ", " << r.w << " x " << r.h << ")";
    return s.str();
}

std::set<std::string> dropTargets(LevelRun& run) {
    std::set<std::string> targets;
    for (auto& rule : run.level->record().dropRules)
        targets.insert(rule.target);
    return targets;
}

class ShippedLayout : public ::testing::TestWithParam<int> {};

TEST_P(ShippedLayout, DropTargetsStandClearOfTheCountdownPanel) {
    int level = GetParam();
    LevelRun run{level, {}, testing::programVariants()};
    ASSERT_TRUE(run.start()) << run.error;
    ASSERT_TRUE(run.reachPlay(8000)) << level;
    rt::Rect panel = run.panel()->stageBounds();
    for (auto& t : dropTargets(run)) {
        rt::ClipRef zone = run.scene(t);
        ASSERT_TRUE(zone) << t;
        EXPECT_FALSE(zone->stageBounds().intersects(panel))
            << t << " " << describe(zone->stageBounds()) << " under the panel " << describe(panel);
    }
}

TEST(ShippedLayout, TheCryForHelpStandsClearOfTheTutorialTheCountdownAndTheDropZone) {
    LevelRun run{1, {}, testing::programVariants()};
    ASSERT_TRUE(run.start()) << run.error;
    auto bubble = [&]() -> rt::ClipRef {
        rt::ClipRef intro = run.scene("AnimUI") ? run.scene("AnimUI")->child("a1") : nullptr;
        return intro ? intro->child("say") : nullptr;
    };
    ASSERT_TRUE(run.until([&] { return bubble() != nullptr; }, 5000));
    rt::Rect say = bubble()->stageBounds();
    for (auto& t : dropTargets(run)) {
        ASSERT_TRUE(run.scene(t)) << t;
        EXPECT_FALSE(run.scene(t)->stageBounds().intersects(say)) << t;
    }
    // The panel grows in when play begins: the bubble must clear it at its full size.
    rt::ClipRef countdown = run.panel();
    ASSERT_TRUE(countdown);
    countdown->gotoAndStop(countdown->totalFrames());
    EXPECT_FALSE(countdown->stageBounds().intersects(say)) << describe(countdown->stageBounds());
    rt::ClipRef tutorial = run.scene("Tutorial");
    ASSERT_TRUE(tutorial);
    for (int page = 2; page < tutorial->totalFrames(); ++page) {
        tutorial->gotoAndStop(page);
        rt::ClipRef plate = tutorial->child("plate");
        ASSERT_TRUE(plate) << page;
        EXPECT_FALSE(plate->stageBounds().intersects(say)) << "page " << page;
    }
}

// Every reaction of the cast, frame by frame: wherever a bubble stands, it hides no drop target and the
// countdown panel at its full size hides no bubble.
TEST_P(ShippedLayout, SpeechBubblesStandClearOfTheDropTargetsAndTheCountdownPanel) {
    int level = GetParam();
    LevelRun run{level, {}, testing::programVariants()};
    ASSERT_TRUE(run.start()) << run.error;
    ASSERT_TRUE(run.reachPlay(8000)) << level;
    rt::Rect panel = run.panel()->stageBounds();
    rt::ClipRef anim = run.scene("AnimUI");
    ASSERT_TRUE(anim);
    for (int k = 1; k <= anim->totalFrames(); ++k) {
        anim->gotoAndStop(k);
        std::string name = "a" + std::to_string(k);
        rt::ClipRef scene = anim->child(name);
        if (!scene) continue;
        for (int f = 1; f <= scene->totalFrames(); ++f) {
            scene->gotoAndStop(f);
            rt::ClipRef say = scene->child("say");
            if (!say) continue;
            rt::Rect bubble = say->stageBounds();
            std::string where = name + " frame " + std::to_string(f) + " " + describe(bubble);
            for (auto& t : dropTargets(run)) {
                rt::Rect zone = run.scene(t)->stageBounds();
                EXPECT_FALSE(zone.intersects(bubble)) << where << " over " << t << " " << describe(zone);
            }
            EXPECT_FALSE(panel.intersects(bubble)) << where << " under the panel";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryShippedLevel, ShippedLayout, ::testing::ValuesIn(shippedLevels()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "level_" + std::to_string(info.param);
                         });

} // namespace
} // namespace qv::levels
