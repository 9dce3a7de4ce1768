// The HUD, the booster, the in-level settings panel, the heart repair and the level-1 tutorial.

#include <gtest/gtest.h>

#include "level_engine/level_run.h"

namespace qv::level_engine::testing {
namespace {

// Each test gets its own level 1, already played up to the point where the objects can be dragged.
// SetUp empties the sound list last, because `sounds()` hands over what was logged since its
// previous call, so a test sees only the cues it caused itself.
class Hud : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(run.start()) << run.error;
        ASSERT_TRUE(run.reachPlay());
        run.sounds();
    }
    rt::ClipRef settings() { return run.level->mcSettings(); }
    // Sends the press through the pointer at the clip's centre instead of calling the button's
    // handler, so a panel lying over the button would take it and the test would notice.
    void press(const rt::ClipRef& c) {
        rt::Point p = LevelRun::centre(*c);
        run.pointer.down(p.x, p.y);
        run.pointer.up(p.x, p.y);
    }
    LevelRun run{1};
};

TEST_F(Hud, TheSettingsPanelHoldsTheCountdownAndTheClockUntilItCloses) {
    run.ms(2000);
    std::string shown = run.countdownText();
    int clock = run.level->timeCount;
    press(run.hud("settings_btn"));
    ASSERT_TRUE(settings()->onStage());
    EXPECT_TRUE(run.common->pausevar);
    run.ms(5000);
    EXPECT_EQ(run.countdownText(), shown);
    EXPECT_EQ(run.level->timeCount, clock);
    press(settings()->child("close_sound"));
    EXPECT_FALSE(settings()->onStage());
    EXPECT_FALSE(run.common->pausevar);
    // Both counters must move by exactly one here: the five held seconds are neither lost from the
    // countdown nor caught up afterwards. With 178 showing when the panel opened, it still shows
    // 178 on closing and 177 a second later.
    run.ms(1000);
    EXPECT_EQ(std::stoi(run.countdownText()), std::stoi(shown) - 1);
    EXPECT_EQ(run.level->timeCount, clock + 1);
}

TEST_F(Hud, ClosingTheSettingsRestartsOnlyACountdownThatWasCounting) {
    // Opened while the lose panel holds the countdown: closing must not set it going underneath.
    run.level->failcall_Fun();
    int left = run.level->Tcount;
    run.level->settings_fun();
    run.level->close_setting();
    // Had closing restarted the countdown, four seconds would have taken four off `Tcount`; the
    // check on `Fid` also catches a timer left running without having counted yet.
    run.ms(4000);
    EXPECT_EQ(run.level->Tcount, left);
    EXPECT_FALSE(run.loop.active(run.level->Fid));
}

TEST_F(Hud, TheEffectsToggleClicksOnceAndTheMusicToggleStopsAndRestartsTheMusic) {
    press(run.hud("settings_btn"));
    rt::ClipRef mute = settings()->child("btnMute"), music = settings()->child("btnMute1");
    EXPECT_EQ(mute->currentFrame(), 1);
    // Drops whatever opening the panel logged, since the next checks compare the whole list and
    // would fail on one extra sound.
    run.sounds();
    press(mute);
    EXPECT_FALSE(run.shell->effects);
    EXPECT_EQ(mute->currentFrame(), 2);
    // The click is heard even on the press that turns effects off, and exactly once.
    EXPECT_EQ(run.sounds(), std::vector<std::string>{"play clicknew1 0.8"});
    press(mute);
    EXPECT_TRUE(run.shell->effects);
    EXPECT_EQ(run.sounds(), std::vector<std::string>{"play clicknew1 0.8"});
    press(music);
    EXPECT_FALSE(run.shell->music);
    EXPECT_EQ(music->currentFrame(), 2);
    EXPECT_FALSE(run.level->mySoundChanel()->playing());
    // Empties the list so that the loop found below can come only from the restart.
    run.sounds();
    press(music);
    EXPECT_TRUE(run.shell->music);
    EXPECT_TRUE(run.level->mySoundChanel()->playing());
    EXPECT_TRUE(contains(run.sounds(), "loop soundBg 0.2"));
}

TEST_F(Hud, TheSettingsPanelsButtonsGoThroughTheCommonObject) {
    press(run.hud("settings_btn"));
    press(settings()->child("home_btn"));
    EXPECT_EQ(run.shell->count("MainMenu"), 1);
    EXPECT_TRUE(run.shell->menuVar);
    EXPECT_FALSE(run.shell->levelVar);
    // The panel is still up after the home button, so the same panel can be pressed again. The two
    // flags exclude each other: each button sets its own and clears the other's.
    press(settings()->child("level_btn"));
    EXPECT_FALSE(run.shell->menuVar);
    EXPECT_TRUE(run.shell->levelVar);
    // Rating: the panel goes, the clock counts again, and so does the countdown that counted when the
    // panel opened; a store that sends the game to the background pauses it as any background does.
    int left = run.level->Tcount;
    press(settings()->child("rate_btn"));
    EXPECT_EQ(run.shell->count("rateusFun"), 1);
    EXPECT_FALSE(settings()->onStage());
    EXPECT_FALSE(run.common->pausevar);
    run.ms(3000);
    EXPECT_EQ(run.level->Tcount, left - 3);
    press(run.hud("Control_Btn"));
    EXPECT_EQ(run.shell->count("Control_Fun"), 1);
    run.tap(run.hud("coinT"));
    EXPECT_EQ(run.shell->count("earnCoins 0"), 1);
    run.tap(run.hud("LifeAnim"));
    EXPECT_EQ(run.shell->count("Refill_Life2"), 1);
}

// Builds its own run because the fixture has already started its level with music on by the time a
// test body begins; the lambda prepares the shell beforehand.
TEST(HudMusic, MusicOffAtTheStartPlaysNone) {
    LevelRun run(1, [](FakeShell& s) { s.music = false; });
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.reachPlay());
    EXPECT_FALSE(contains(run.sounds(), "loop soundBg 0.2"));
    EXPECT_FALSE(run.level->mySoundChanel()->playing());
}

TEST_F(Hud, TheBoosterTakesTheLastSlotsForCoinsOrForAKeyAlreadyPaid) {
    press(run.hud("Boost_btn"));
    // The press only asks the shell, here for level 1 and slot 3. Nothing leaves the bar until the
    // shell answers through `hintCallback`.
    ASSERT_EQ(run.shell->count("deductHintPuzzleCoins 1 3 0"), 1);
    // Changed between the request and the answer, so the 7 in the HUD shows that the coin text is
    // refreshed when the answer arrives.
    run.shell->coins = 7;
    run.shell->hintCallback(true);
    EXPECT_TRUE(contains(run.sounds(), "play Booster 0.8"));
    EXPECT_EQ(run.hud("coinT")->child("txtCoins")->text(), "7");
    EXPECT_EQ(run.level->inventaryitemcount, 2);
    run.ms(600);
    EXPECT_EQ(run.object(3)->y(), 300);
    EXPECT_EQ(run.bar()->child("imc3")->y(), 300);
    EXPECT_TRUE(run.game()->mouseChildren);
    // The key "12" was paid in an earlier run: free.
    run.shell->shownHints.array()->dense.push_back("12");
    press(run.hud("Boost_btn"));
    ASSERT_EQ(run.shell->count("reduceHint 1 2 0"), 1);
    run.shell->hintCallback(true);
    EXPECT_EQ(run.level->inventaryitemcount, 1);
    EXPECT_EQ(run.hud("Boost_btn")->alpha(), 0.5);
    run.ms(600);
    press(run.hud("Boost_btn"));
    // One slot always stays: with a single object left the press must ask for neither a paid nor a
    // free hint, so the two counts together are zero.
    EXPECT_EQ(run.shell->count("reduceHint 1 1 0") + run.shell->count("deductHintPuzzleCoins 1 1 0"), 0);
}

TEST_F(Hud, AfterTheBoosterALostHeartBringsEverySlotBack) {
    press(run.hud("Boost_btn"));
    run.shell->hintCallback(true);
    run.ms(600);
    ASSERT_EQ(run.object(3)->y(), 300);
    run.level->Breakcall_Fun();
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(run.object(k)->y(), 0) << k;
        EXPECT_TRUE(run.object(k)->visible()) << k;
    }
    EXPECT_EQ(run.level->inventaryitemcount, 3);
    // The recorded home has to return to 0 along with the object; a leftover 300 would describe
    // the place the booster moved the slot to.
    EXPECT_EQ(run.level->posYarray[3], 0);
}

TEST_F(Hud, TheBoosterTakingTheObjectWhoseReactionShowsSparesTheHeart) {
    run.dragOnto(3, "man"); // the liquid: reaction a2 on AnimUI's frame 2
    ASSERT_EQ(run.animLabel(), "a2");
    run.frames(10);
    // Answers as the shell would, while the reaction is still playing. Slot 3 is the one taken, so
    // its reaction is cut back to a1 before the end that would break a heart.
    run.level->funHintCallBackFunction(true);
    EXPECT_EQ(run.animLabel(), "a1");
    run.ms(3000);
    EXPECT_EQ(run.shell->lifeCount, 0);
}

TEST_F(Hud, AHintGrantedAfterTheLevelHasGoneReachesNothing) {
    press(run.hud("Boost_btn"));
    // Keeps a copy, as a shell with a slow answer would, so the callback outlives the level it was
    // made for.
    auto cb = run.shell->hintCallback;
    run.mc->removeAllChildren();
    run.doc.reset();
    run.level = nullptr;
    cb(true); // must not touch the freed level
    // There is no state left to compare; the test passes by the call returning.
    SUCCEED();
}

TEST_F(Hud, RepairingAHeartRepairsTheHighestBrokenOne) {
    run.shell->life[1] = run.shell->life[2] = 1;
    run.shell->lifeCount = 2;
    run.level->buy_lifeSuccess();
    // Hearts are indexed from 1, so a count of 2 picks `life[2]` and leaves `life[1]` broken.
    EXPECT_EQ(run.shell->life[2], 0);
    EXPECT_EQ(run.shell->life[1], 1);
    EXPECT_TRUE(run.hud("LifeAnim")->child("q2")->playing());
    EXPECT_EQ(run.shell->count("saveVariale"), 1);
    // A count outside 1..5 names no heart: nothing is touched.
    for (int bad : {0, 6, -1}) {
        run.shell->lifeCount = bad;
        run.level->buy_lifeSuccess();
    }
    // Still 1 from the valid repair: the calls with 0, 6 and -1 saved nothing.
    EXPECT_EQ(run.shell->count("saveVariale"), 1);
}

TEST(Tutorial, ShowsOnTheFirstRunAndHoldsTheCountdownUntilPagedThrough) {
    LevelRun run(1, [](FakeShell& s) {
        s.tutLevel = 0;
        s.language = "french";
    });
    ASSERT_TRUE(run.start());
    rt::ClipRef t;
    // The clip is looked up again on each poll because the scene may not hold it yet; frame 2 is
    // the first page.
    ASSERT_TRUE(run.until([&] { return (t = run.scene("Tutorial")) && t->currentFrame() == 2; }, 5000));
    EXPECT_EQ(t->child("txt")->currentLabel(), "french");
    int left = run.level->Tcount;
    run.ms(3000);
    EXPECT_EQ(run.level->Tcount, left);
    // Six taps lead from frame 2 to frame 8, one frame per tap. Frame 7 carries a second text
    // clip, which needs the language set on it as well.
    for (int page = 3; page <= 8; ++page) {
        run.tap(t);
        EXPECT_EQ(t->currentFrame(), page);
        if (page == 7) {
            EXPECT_EQ(t->child("txt1")->currentLabel(), "french");
        }
    }
    // Paging through is recorded both in the level's field and in its saved data.
    EXPECT_EQ(run.level->puzzle20, 1);
    EXPECT_EQ(run.level->sharedobjData.get("puzzle20").toInt(), 1);
    run.ms(1000);
    EXPECT_EQ(run.level->Tcount, left - 1);
    // A lost heart later in the run does not bring it back.
    run.dragOnto(2, "man");
    ASSERT_TRUE(run.until([&] { return run.shell->lifeCount == 1; }, 4000));
    // Waits until play has resumed, so that a tutorial reopened by the restart would already show
    // in the frame check.
    ASSERT_TRUE(run.until([&] { return run.playing(); }, 3000));
    EXPECT_EQ(t->currentFrame(), 8);
}

TEST(Tutorial, ALanguageWithoutAFrameLeavesThePageTextAsItIs) {
    LevelRun run(1, [](FakeShell& s) {
        s.tutLevel = 0;
        s.language = "klingon";
    });
    ASSERT_TRUE(run.start());
    rt::ClipRef t;
    ASSERT_TRUE(run.until([&] { return (t = run.scene("Tutorial")) && t->currentFrame() == 2; }, 5000));
    EXPECT_EQ(t->child("txt")->currentFrame(), 1);
    // Turning the page must leave the text on its first frame too, not only the opening of the
    // tutorial.
    run.tap(t);
    EXPECT_EQ(t->child("txt")->currentFrame(), 1);
}

TEST(Tutorial, NotOnceALevelWasCompleted) {
    LevelRun run(1, [](FakeShell& s) { s.tutLevel = 1; });
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.reachPlay());
    EXPECT_EQ(run.scene("Tutorial")->currentFrame(), 1);
    int left = run.level->Tcount;
    run.ms(2000);
    // Nothing holds the countdown in this case: two seconds take off two without a single tap.
    EXPECT_EQ(run.level->Tcount, left - 2);
}

} // namespace
} // namespace qv::level_engine::testing
