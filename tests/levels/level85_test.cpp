// Level 85 on the combining variant: its booster takes both parts at once and, when it takes the
// spanner while the character reacts at frame 3, sends both character clips back to waiting.

#include <gtest/gtest.h>

#include "level_engine/level_file_check.h"
#include "level_engine/level_run.h"
#include "levels/program_variants.h"

namespace qv::levels {
namespace {

using level_engine::testing::LevelRun;
using testing::programVariants;

class Level85 : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(run.start()) << run.error;
        ASSERT_TRUE(run.reachPlay());
    }
    LevelRun run{85, {}, programVariants()};
};

TEST_F(Level85, PassesTheFileCheck) {
    auto variants = programVariants();
    EXPECT_EQ(level_engine::checkLevelFile(*run.package, *run.levelDomain, 85, variants.get()),
              std::vector<std::string>{});
}

TEST_F(Level85, TheBoosterTakesBothPartsThenTheSpanner) {
    run.level->ReduceInv();
    EXPECT_EQ(run.level->inventaryitemcount, 2);
    run.ms(600);
    for (int k : {3, 4})
        EXPECT_EQ(run.object(k)->y(), 300) << k;
    EXPECT_EQ(run.object(2)->y(), 0);
    run.level->ReduceInv();
    EXPECT_EQ(run.level->inventaryitemcount, 1);
    run.ms(600);
    EXPECT_EQ(run.object(2)->y(), 300);
    EXPECT_EQ(run.object(1)->y(), 0);
    run.level->ReduceInv(); // the floor: nothing more
    EXPECT_EQ(run.level->inventaryitemcount, 1);
}

TEST_F(Level85, WithTwoLeftAndTheCharacterAtFrameThreeBothCharactersGoBackToWaiting) {
    run.level->ReduceInv();
    run.ms(600);
    rt::ClipRef anim = run.scene("AnimUI");
    rt::ClipRef dog = run.scene("AnimUI2");
    anim->gotoAndStop(3);
    dog->gotoAndStop(2);
    run.level->ReduceInv();
    EXPECT_EQ(anim->currentFrame(), 1);
    EXPECT_EQ(anim->child("a1")->currentLabel(), "a3");
    EXPECT_EQ(dog->currentFrame(), 1);
    EXPECT_EQ(dog->child("a1")->currentLabel(), "a3");
}

TEST_F(Level85, AtFrameTwoTheSpannersRemovalLeavesTheCharactersAlone) {
    run.level->ReduceInv();
    run.ms(600);
    rt::ClipRef anim = run.scene("AnimUI");
    anim->gotoAndStop(2);
    run.scene("AnimUI2")->gotoAndStop(2);
    run.level->ReduceInv();
    EXPECT_EQ(anim->currentFrame(), 2);
    EXPECT_EQ(run.scene("AnimUI2")->currentFrame(), 2);
}

} // namespace
} // namespace qv::levels
