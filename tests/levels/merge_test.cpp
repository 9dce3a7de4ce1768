// The combining variant on level 19: both directions with their progress keys, the message, the a6 and
// a7 endings no play reaches, and the combining clip's ends around a rebuild and the intro.

#include <gtest/gtest.h>

#include "level_engine/level_run.h"
#include "levels/program_variants.h"

namespace qv::levels {
namespace {

using level_engine::testing::LevelRun;
using testing::programVariants;

class Level19Merge : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(run.start()) << run.error;
        ASSERT_TRUE(run.reachPlay());
    }
    rt::ClipRef merge() { return run.scene("Obj_Merge"); }
    rt::ClipRef background(int k) { return run.bar()->child("imc" + std::to_string(k)); }
    void dropOnSlot(int k, int slot) { run.drag(run.object(k), LevelRun::centre(*run.object(slot))); }
    bool mergeEnded() {
        return run.until([&] { return merge()->currentFrame() == 1; }, 3000);
    }
    LevelRun run{19, {}, programVariants()};
};

TEST_F(Level19Merge, EitherPartOnTheOthersSlotCombinesIntoThatSlot) {
    struct Case {
        int dragged, onto;
        const char* key;
    };
    for (Case c : {Case{1, 2, "puzzle2"}, Case{2, 1, "puzzle3"}}) {
        SCOPED_TRACE(c.key);
        LevelRun fresh{19, {}, programVariants()};
        ASSERT_TRUE(fresh.start()) << fresh.error;
        ASSERT_TRUE(fresh.reachPlay());
        fresh.drag(fresh.object(c.dragged), LevelRun::centre(*fresh.object(c.onto)));
        EXPECT_FALSE(fresh.game()->mouseChildren); // input off while it combines
        EXPECT_EQ(fresh.scene("Obj_Merge")->currentFrame(), 2);
        ASSERT_TRUE(fresh.until([&] { return fresh.scene("Obj_Merge")->currentFrame() == 1; }, 3000));
        EXPECT_TRUE(fresh.game()->mouseChildren);
        EXPECT_FALSE(fresh.object(c.dragged)->visible());
        EXPECT_EQ(fresh.bar()->child("imc" + std::to_string(c.dragged))->y(), 200);
        EXPECT_EQ(fresh.object(c.onto)->currentFrame(), 5);
        EXPECT_EQ(fresh.level->puzzle2, c.dragged == 1 ? 1 : 0);
        EXPECT_EQ(fresh.level->puzzle3, c.dragged == 2 ? 1 : 0);
        EXPECT_EQ(fresh.level->sharedobjData.get(c.key).toInt(), 1);
        EXPECT_EQ(fresh.animLabel(), "a1");
        EXPECT_EQ(fresh.level->inventaryitemcount, 4);
        EXPECT_EQ(fresh.shell->lifeCount, 0);
    }
}

TEST_F(Level19Merge, APartOnTheBoyShowsTheMessageForItsOwn1500Ms) {
    run.dragOnto(1, "man");
    rt::ClipRef msg = run.scene("combinedobject");
    EXPECT_TRUE(msg->visible());
    EXPECT_EQ(run.animLabel(), "a1");
    double shown = run.loop.now();
    run.ms(1000);
    run.dragOnto(2, "man"); // a second drop starts a timeout of its own: the first still hides it
    run.ms(shown + 1450 - run.loop.now());
    EXPECT_TRUE(msg->visible());
    run.ms(100);
    EXPECT_FALSE(msg->visible());
    EXPECT_EQ(run.shell->lifeCount, 0);
    EXPECT_EQ(run.object(1)->x(), 480);
    // The key on a part's slot does nothing.
    dropOnSlot(3, 1);
    EXPECT_EQ(merge()->currentFrame(), 1);
    EXPECT_EQ(run.object(1)->currentFrame(), 1);
}

TEST_F(Level19Merge, TheExtraEndingsAreTheSuccessAndAFailure) {
    rt::ClipRef a = run.scene("AnimUI");
    a->gotoAndStop("a6");
    run.level->enablefalse();
    a->child("a6")->gotoAndPlay(2);
    ASSERT_TRUE(run.until([&] { return run.label() == "zoom1"; }, 2000));
    EXPECT_EQ(run.shell->lifeCount, 0);

    LevelRun other{19, {}, programVariants()};
    ASSERT_TRUE(other.start()) << other.error;
    ASSERT_TRUE(other.reachPlay());
    rt::ClipRef b = other.scene("AnimUI");
    b->gotoAndStop("a7");
    EXPECT_TRUE(other.game()->mouseChildren); // entering the label opens input
    b->child("a7")->gotoAndPlay(2);
    ASSERT_TRUE(other.until([&] { return other.shell->lifeCount == 1; }, 2000));
    EXPECT_EQ(other.label(), "main1");
}

TEST_F(Level19Merge, AMergeEndAfterARebuildLeavesTheSlotsApart) {
    dropOnSlot(1, 2);
    // A lost heart rebuilds the bar while the combining still plays.
    run.level->Breakcall_Fun();
    EXPECT_TRUE(run.object(1)->visible());
    EXPECT_EQ(background(1)->y(), 0);
    ASSERT_TRUE(mergeEnded());
    EXPECT_EQ(run.object(2)->currentFrame(), 2);
    EXPECT_TRUE(run.object(1)->visible());
}

TEST(Level19MergeStart, TheFirstRunAtMain1LeavesTheIntrosLock) {
    LevelRun run{19, {}, programVariants()};
    ASSERT_TRUE(run.start()) << run.error;
    ASSERT_TRUE(run.until([&] { return run.label() == "main1"; }, 3000));
    run.frames(3);
    // The intro locked input at its first frame; the combining clip's first script must not open it.
    EXPECT_LT(run.scene("AnimUI")->child("a1")->currentFrame(), 40);
    EXPECT_FALSE(run.game()->mouseChildren);
    rt::ClipRef merge = run.scene("Obj_Merge");
    EXPECT_FALSE(merge->playing());
    EXPECT_FALSE(run.scene("combinedobject")->visible());
    // Its first frame's script opens input only on the way back from a combining.
    merge->gotoAndStop(2);
    merge->gotoAndStop(1);
    EXPECT_FALSE(run.game()->mouseChildren);
}

} // namespace
} // namespace qv::levels
