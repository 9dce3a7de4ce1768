// The level document's link to the shell, the adoption of the progress record, and a new run from the
// completion panel.

#include <gtest/gtest.h>

#include "level_engine/level_document.h"
#include "level_engine/level_run.h"

namespace qv::level_engine::testing {
namespace {

TEST(LevelDocument, HoldsItsStandAloneDefaultsUntilTheShellLinksIt) {
    struct Case {
        int level;
        int walk;
        bool perspective;
    };
    for (Case c : {Case{1, 76, true}, Case{76, 8, false}}) {
        SCOPED_TRACE(c.level);
        LevelRun run(c.level);
        ASSERT_TRUE(run.load()) << run.error;
        auto* d = run.doc->behaviourAs<LevelDocument>();
        ASSERT_TRUE(d);
        EXPECT_EQ(d->WalkThrough_url_no, c.walk);
        EXPECT_EQ(d->parentContainer, nullptr);
        EXPECT_FALSE(run.doc->perspective().set);
        rt::Value member = run.shell->members[c.level];
        run.handOver();
        EXPECT_EQ(d->WalkThrough_url_no, c.level);
        EXPECT_EQ(d->parentContainer, run.shell.get());
        EXPECT_EQ(run.doc->perspective().set, c.perspective);
        if (c.perspective) {
            EXPECT_DOUBLE_EQ(run.doc->perspective().fieldOfView, 100.925968);
            EXPECT_EQ(run.doc->perspective().centerX, 640);
            EXPECT_EQ(run.doc->perspective().centerY, 324);
        }
        // One object, shared by reference: what is written on one side shows on the other.
        d->bbj.set("seen", 1);
        EXPECT_EQ(member.get("seen").toInt(), 1);
        EXPECT_EQ(run.doc->scaleY(), 1); // the level view already fills the full height
    }
}

TEST(LevelDocument, ASavedRunStillStartsFromItsIntro) {
    LevelRun run(1, [](FakeShell& s) {
        rt::Value saved = rt::Value::newObject();
        saved.set("saved", "saved");
        saved.set("labelname", "main1");
        saved.set("timeCount", 77);
        saved.set("puzzle1", 1);
        saved.set("puzzlesolved92", 1);
        s.members[1] = saved;
    });
    ASSERT_TRUE(run.start());
    EXPECT_EQ(run.level->timeCount, 77); // adopted by fcall ...
    run.frames(1);
    EXPECT_EQ(run.level->timeCount, 0); // ... and reset at start
    EXPECT_EQ(run.level->puzzle1, 0);
    EXPECT_EQ(run.hud("timeText")->text(), "0:0");
    ASSERT_FALSE(run.shell->stored.empty());
    // A fresh record was filed at start, the one the level writes into from then on.
    EXPECT_TRUE(run.shell->stored.front().strictEquals(run.level->sharedobjData));
    EXPECT_FALSE(run.shell->stored.front().strictEquals(run.shell->members[1]));
    EXPECT_FALSE(run.level->sharedobjData.has("puzzlesolved92"));
    ASSERT_TRUE(run.until([&] { return run.panel()->visible(); }, 3000));
    EXPECT_EQ(run.countdownText(), "180");
    EXPECT_EQ(run.level->sharedobjData.get("labelname").toString(), "main1");
}

TEST(LevelDocument, PlayAgainRunsTheLevelAnewWithOneHud) {
    LevelRun run(1);
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.reachPlay());
    run.dragOnto(1, "man");
    ASSERT_TRUE(run.until([&] { return run.shell->count("Conglistener") == 1; }, 8000));
    rt::ClipRef again = run.level->mcGameCong->child("congMc")->child("playagnbtn1");
    run.tap(again);
    EXPECT_EQ(run.shell->count("playAgainFun"), 1);
    run.frames(1);
    EXPECT_EQ(run.label(), "main1");
    EXPECT_EQ(run.scene("mcGamePlayUiContainer")->numChildren(), 1);
    EXPECT_EQ(run.scene("congUI")->numChildren(), 0);
    EXPECT_EQ(run.level->timeCount, 0);
    ASSERT_TRUE(run.reachPlay());
    EXPECT_EQ(run.countdownText(), "180");
    EXPECT_EQ(run.shell->count("shared_object 1"), 1); // recorded once, and it stays recorded
}

} // namespace
} // namespace qv::level_engine::testing
