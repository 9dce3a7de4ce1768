// Level 85 on the combining variant: its parts combine into either slot with input off until the
// combining ends (which never opens input on its own first frame), a lost heart meanwhile keeps the
// rebuilt slots apart, and the booster takes both parts at once and, when it takes the spanner while
// the character reacts at frame 3, sends both character clips back to waiting.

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

TEST(Level85Merge, EitherPartOnTheOtherCombinesIntoThePartnersSlot) {
    struct Case {
        int dragged, onto;
        const char* key;
    };
    for (Case c : {Case{3, 4, "puzzle2"}, Case{4, 3, "puzzle3"}}) {
        SCOPED_TRACE(c.key);
        LevelRun run{85, {}, programVariants()};
        ASSERT_TRUE(run.start()) << run.error;
        ASSERT_TRUE(run.reachPlay());
        run.drag(run.object(c.dragged), LevelRun::centre(*run.object(c.onto)));
        EXPECT_FALSE(run.game()->mouseChildren);
        ASSERT_TRUE(run.until([&] { return run.scene("Obj_Merge")->currentFrame() == 1; }, 3000));
        EXPECT_TRUE(run.game()->mouseChildren);
        EXPECT_EQ(run.object(c.onto)->currentFrame(), 5);
        EXPECT_FALSE(run.object(c.dragged)->visible());
        EXPECT_EQ(run.bar()->child("imc" + std::to_string(c.dragged))->y(), 200);
        EXPECT_EQ(run.level->sharedobjData.get(c.key).toInt(), 1);
        EXPECT_EQ(run.level->inventaryitemcount, 4);
        EXPECT_EQ(run.animLabel(), "a1");
        // The combining clip's first frame only stops it: a lock set now holds through it.
        run.level->enablefalse();
        run.scene("Obj_Merge")->gotoAndStop(2);
        run.scene("Obj_Merge")->gotoAndStop(1);
        EXPECT_FALSE(run.game()->mouseChildren);
    }
}

TEST_F(Level85, AHeartLostWhileTheyCombineLeavesTheRebuiltSlotsApart) {
    run.drag(run.object(3), LevelRun::centre(*run.object(4)));
    run.level->Breakcall_Fun();
    ASSERT_TRUE(run.until([&] { return run.scene("Obj_Merge")->currentFrame() == 1; }, 3000));
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(run.object(k)->currentFrame(), k) << k;
        EXPECT_TRUE(run.object(k)->visible()) << k;
    }
    EXPECT_EQ(run.level->inventaryitemcount, 4);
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
