// Level 1 played through its states on the manual clock: the intro, the countdown, the three objects,
// the hearts and their panels, completion with stars and score, and leaving.

#include <gtest/gtest.h>

#include "level_engine/level_run.h"

namespace qv::level_engine::testing {
namespace {

class Level1 : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(run.start()) << run.error; }
    LevelRun run{1};
};

TEST_F(Level1, TheIntroOpensTheCountdownAndTheBar) {
    EXPECT_EQ(run.label(), "start"); // startHandler runs at the tick after the shell's go-to
    run.frames(1);
    EXPECT_EQ(run.label(), "main1");
    ASSERT_TRUE(run.level->mcGamePlayUI);
    EXPECT_EQ(run.hud("timeText")->text(), "0:0");
    EXPECT_FALSE(run.panel()->visible());
    EXPECT_EQ(run.bar()->y(), 200);
    ASSERT_TRUE(run.until([&] { return run.panel()->visible(); }, 3000));
    auto s = run.sounds();
    EXPECT_TRUE(contains(s, "play help 0.8"));
    EXPECT_TRUE(contains(s, "play Heaven_Stillo 0.8"));
    EXPECT_TRUE(contains(s, "loop soundBg 0.2"));
    ASSERT_TRUE(run.reachPlay());
    EXPECT_EQ(run.animLabel(), "a1");
    EXPECT_EQ(run.countdownText(), "180");
}

// The shell holds the countdown over its panels and the pause and lets it go when they close: it runs
// again only where it was under way when the hold began, also when the hold began or ended while the
// countdown panel still played its opening, and never under a hold of the level's own (the lose panel).
TEST_F(Level1, TheShellsHoldLetsGoOnlyOfACountdownUnderWay) {
    LevelController& l = *run.level;
    run.frames(2);
    l.Timestoped(); // during the intro, before the countdown opens
    l.TimeCalled();
    EXPECT_FALSE(run.loop.active(l.Fid));
    ASSERT_TRUE(run.until([&] { return run.panel()->visible(); }, 3000));
    l.Timestoped(); // the panel is playing its opening
    ASSERT_TRUE(run.until([&] { return run.panel()->currentLabel() == "a2"; }, 3000));
    run.ms(3000);
    EXPECT_EQ(run.countdownText(), "180");
    l.TimeCalled();
    run.ms(2000);
    EXPECT_EQ(run.countdownText(), "178");
    l.failcall_Fun();
    l.Timestoped();
    l.TimeCalled();
    run.ms(2000);
    EXPECT_EQ(run.countdownText(), "178");
    EXPECT_FALSE(run.loop.active(l.Fid));
}

TEST_F(Level1, TheRightObjectRescuesAndCompletesWithStarsByTime) {
    ASSERT_TRUE(run.reachPlay());
    run.dragOnto(1, "man");
    EXPECT_EQ(run.animLabel(), "a4");
    EXPECT_FALSE(run.object(1)->visible());
    EXPECT_FALSE(run.game()->mouseChildren); // locked from the drop to the end of the rescue
    ASSERT_TRUE(run.until([&] { return run.label() == "zoom1"; }, 4000));
    EXPECT_TRUE(contains(run.sounds(), "play H_success 0.8"));
    run.frames(1); // the banner starts at the tick after zoom1 bound it
    EXPECT_TRUE(run.level->LevelPanel->visible());
    ASSERT_TRUE(run.until([&] { return run.label() == "cong"; }, 3000));
    EXPECT_EQ(run.shell->count("shared_object 1"), 1);
    EXPECT_EQ(run.shell->starCount, 3);
    EXPECT_EQ(run.shell->lastScore, 10000);
    rt::ClipRef cong = run.level->mcGameCong;
    ASSERT_TRUE(cong);
    EXPECT_EQ(cong->child("score1")->text(), "10000");
    ASSERT_TRUE(run.until([&] { return run.shell->count("Conglistener") == 1; }, 3000));
    for (const char* st : {"st1", "st2", "st3"})
        EXPECT_TRUE(cong->child("congMc")->child("star")->child(st)->visible());
    // The completion filed an empty progress record; the clock and countdown have stopped.
    EXPECT_TRUE(run.shell->stored.back().object()->members.empty());
    EXPECT_EQ(run.owned(), 0u);
}

TEST_F(Level1, StarsAndScoreFollowTheLevelClock) {
    struct Case {
        int seconds;
        bool skipped;
        int stars, score;
    };
    for (Case c : {Case{300, false, 3, 10000}, Case{301, false, 2, 5000}, Case{600, false, 2, 5000},
                   Case{601, false, 1, 2500}, Case{900, false, 1, 2500}, Case{901, false, 0, 1000},
                   Case{10, true, 0, 1000}}) {
        int stars = LevelController::starsFor(c.seconds, c.skipped);
        EXPECT_EQ(stars, c.stars) << c.seconds;
        EXPECT_EQ(LevelController::scoreFor(stars), c.score) << c.seconds;
    }
}

TEST_F(Level1, ACompletionAfterFiveMinutesAndOneSecondEarnsTwoStars) {
    ASSERT_TRUE(run.reachPlay());
    // A wrong object, the try panel, then the time-out panel eat the clock; only the clock counts.
    run.level->timeCount = 300;
    run.ms(1000);
    run.dragOnto(1, "man");
    ASSERT_TRUE(run.until([&] { return run.label() == "cong"; }, 8000));
    EXPECT_EQ(run.level->min(), "05"); // what the shell shows beside the stars
    EXPECT_EQ(run.level->sec().size(), 2u);
    EXPECT_EQ(run.shell->starCount, 2);
    EXPECT_EQ(run.shell->lastScore, 5000);
    ASSERT_TRUE(run.until([&] { return run.shell->count("Conglistener") == 1; }, 3000));
    rt::ClipRef star = run.level->mcGameCong->child("congMc")->child("star");
    EXPECT_TRUE(star->child("st2")->visible());
    EXPECT_FALSE(star->child("st3")->visible());
}

} // namespace
} // namespace qv::level_engine::testing

namespace qv::level_engine::testing {
namespace {

class Level1Play : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(run.start()) << run.error;
        ASSERT_TRUE(run.reachPlay());
        run.sounds();
    }
    rt::ClipRef heart(int j) { return run.hud("LifeAnim")->child("q" + std::to_string(j)); }
    LevelRun run{1};
};

TEST_F(Level1Play, AWrongObjectBreaksOneHeartAndTheTryPanelBringsTheBarBack) {
    struct Case {
        int object;
        const char* label;
        const char* cue;
    };
    for (Case c : {Case{2, "a3", "play ohnoGirl 0.8"}, Case{3, "a2", "play Girlcry 0.8"}}) {
        SCOPED_TRACE(c.object);
        int before = run.level->Tcount;
        int hearts = run.shell->lifeCount;
        run.dragOnto(c.object, "man");
        EXPECT_EQ(run.animLabel(), c.label);
        ASSERT_TRUE(run.until([&] { return run.shell->lifeCount == hearts + 1; }, 4000));
        auto s = run.sounds();
        EXPECT_TRUE(contains(s, c.cue));
        EXPECT_TRUE(contains(s, "play failure 0.8"));
        EXPECT_EQ(run.shell->life[hearts + 1], 1);
        EXPECT_EQ(heart(hearts + 1)->currentFrame(), 1);
        EXPECT_EQ(run.shell->count("saveVariale"), hearts + 1);
        ASSERT_TRUE(run.until([&] { return run.level->TryPanel->visible(); }, 2000));
        EXPECT_FALSE(run.level->TryAgain->visible());
        run.ms(1000);
        EXPECT_FALSE(run.level->TryPanel->visible());
        EXPECT_EQ(run.animLabel(), "a1"); // the waiting pose, no intro
        ASSERT_TRUE(run.reachPlay(1000));
        for (int k = 1; k <= 3; ++k)
            EXPECT_TRUE(run.object(k)->visible());
        EXPECT_LT(run.level->Tcount, before - 3); // the countdown ran on through it all
        EXPECT_FALSE(contains(run.sounds(), "play help 0.8"));
    }
    EXPECT_EQ(heart(3)->currentLabel(), "a2");
}

TEST_F(Level1Play, TheCountdownCountsFrom179DownTo1AndWarnsOnceAtSix) {
    std::vector<std::string> shown;
    int warnings = 0;
    for (int i = 0; i < 179; ++i) {
        run.ms(1000);
        shown.push_back(run.countdownText());
        for (auto& s : run.sounds())
            warnings += s == "play last_Timer 0.8";
        if (i == 172) {
            EXPECT_EQ(warnings, 0) << "before the step from 7 to 6";
        }
        if (i == 173) {
            EXPECT_EQ(warnings, 1) << "at the step from 7 to 6";
        }
    }
    EXPECT_EQ(shown.front(), "179");
    EXPECT_EQ(shown[173], "6");
    EXPECT_EQ(shown.back(), "1");
    EXPECT_EQ(warnings, 1);
    EXPECT_FALSE(contains(shown, "0"));
    EXPECT_EQ(run.scene("Stillo_panel")->child("Release_btn")->currentFrame(), 180);
    EXPECT_EQ(run.animLabel(), "a5"); // the time-out in the same tick
    run.ms(3000);
    EXPECT_EQ(run.countdownText(), "1");
}

TEST_F(Level1Play, ATimeOutOffersTryAgainWhichStartsAFreshCountdown) {
    run.ms(179000);
    ASSERT_EQ(run.animLabel(), "a5");
    ASSERT_TRUE(run.until([&] { return run.level->TryAgain->visible(); }, 5000));
    EXPECT_EQ(run.shell->lifeCount, 1);
    EXPECT_TRUE(contains(run.sounds(), "play Girlcry 0.8"));
    EXPECT_EQ(run.level->sharedobjData.get("puzzlesolved92").toInt(), 1);
    // The panel covers the scene and takes every press but its button's.
    rt::ClipRef panel = run.level->TryAgain;
    std::vector<rt::Point> points{{480, 690}}; // where the bar's objects rest when it is shown
    for (rt::ClipRef c :
         {run.hud("settings_btn"), run.hud("Boost_btn"), run.hud("LifeAnim"), run.scene("man")})
        points.push_back(LevelRun::centre(*c));
    for (rt::Point p : points) {
        rt::ClipRef hit = run.pointer.hitTarget(p.x, p.y);
        ASSERT_TRUE(hit);
        EXPECT_TRUE(panel->contains(hit.get())) << p.x << "," << p.y;
    }
    run.tap(panel->child("TryBtn"));
    EXPECT_FALSE(panel->visible());
    EXPECT_EQ(run.level->Tcount, 180);
    ASSERT_TRUE(run.until([&] { return run.panel()->visible(); }, 3000)); // the intro replayed
    EXPECT_TRUE(contains(run.sounds(), "play help 0.8"));
    EXPECT_EQ(run.countdownText(), "180");
    ASSERT_TRUE(run.reachPlay());
    // The bar went back to its first frame before its end was bound: no time-out at once.
    run.ms(3000);
    EXPECT_EQ(run.animLabel(), "a1");
    EXPECT_EQ(run.countdownText(), std::to_string(run.level->Tcount));
    EXPECT_LE(run.level->Tcount, 178);
    EXPECT_GE(run.level->Tcount, 176);
    EXPECT_EQ(run.shell->lifeCount, 1);
}

TEST_F(Level1Play, TheFifthBrokenHeartOpensTheLosePanelAndAsksTheShellToFillIt) {
    for (int j = 1; j <= 4; ++j)
        run.shell->life[j] = 1;
    run.shell->lifeCount = 4;
    run.dragOnto(3, "man");
    ASSERT_TRUE(run.until([&] { return run.level->Failmsg->visible(); }, 5000));
    EXPECT_EQ(run.shell->life[5], 1);
    EXPECT_FALSE(run.level->TryPanel->visible());
    EXPECT_TRUE(contains(run.sounds(), "play lose 0.8"));
    EXPECT_EQ(run.hud("Boost_btn")->alpha(), 0.5);
    EXPECT_FALSE(rt::EventLoop(true).active(run.level->Fid) && run.loop.active(run.level->Fid));
    ASSERT_TRUE(run.until([&] { return run.shell->count("ResetLevel") == 1; }, 3000));
    EXPECT_TRUE(run.game()->mouseChildren);
    // Play again on the lose panel (the shell calls ResetFun once a heart is repaired).
    run.shell->lifeCount = 4;
    run.shell->life[5] = 0;
    run.level->ResetFun();
    EXPECT_FALSE(run.level->Failmsg->visible());
    ASSERT_TRUE(run.reachPlay());
    EXPECT_EQ(run.countdownText(), "180");
    run.ms(1000);
    EXPECT_EQ(run.countdownText(), "179");
}

TEST_F(Level1Play, PickingUpShowsTheNameInThePlayersLanguageForAWhile) {
    struct Case {
        const char* langstr;
        const char* name;
    };
    // Anything but "1".."25" picks the English table, trailing blanks kept.
    for (Case c : {Case{"", "Liquid "}, Case{"9", "жидкость "}, Case{"25", "folyékony"}, Case{"0", "Liquid "},
                   Case{"26", "Liquid "}, Case{"-3", "Liquid "}, Case{"x", "Liquid "}}) {
        run.shell->langstr = c.langstr;
        rt::ClipRef obj = run.object(3);
        run.drag(obj, {300, 300}, false);
        rt::ClipRef tip = run.hud("textbox");
        EXPECT_TRUE(tip->visible()) << c.langstr;
        EXPECT_EQ(tip->child("txtObject")->text(), c.name) << c.langstr;
        run.ms(400);
        EXPECT_FALSE(tip->visible()) << "gone after 400 ms, the drag still running";
        EXPECT_TRUE(run.level->clicked);
        run.pointer.up(300, 300);
        EXPECT_FALSE(run.level->clicked);
        EXPECT_EQ(obj->x(), 800); // home in its slot
        EXPECT_EQ(obj->y(), 0);
    }
}

TEST_F(Level1Play, DragsThatEndWithoutAnOutcome) {
    rt::ClipRef obj = run.object(1);
    // A second press while dragging does nothing.
    run.drag(obj, {300, 300}, false);
    rt::Point other = LevelRun::centre(*run.object(2));
    run.pointer.down(other.x, other.y);
    EXPECT_EQ(run.level->globalMc, obj);
    run.pointer.up(300, 300);
    // The right object let go beside the character goes home.
    run.drag(obj, {200, 300});
    EXPECT_EQ(run.animLabel(), "a1");
    EXPECT_EQ(obj->x(), 480);
    // Onto a forbidden zone: home at once, the finger still down; the release then does nothing.
    run.drag(obj, LevelRun::centre(*run.scene("H1")), false);
    EXPECT_FALSE(run.level->clicked);
    EXPECT_EQ(obj->x(), 480);
    run.pointer.move(640, 360);
    run.pointer.up(640, 360);
    EXPECT_EQ(run.animLabel(), "a1");
    // With five broken hearts nothing can be picked up.
    run.shell->lifeCount = 5;
    run.drag(obj, {640, 360});
    EXPECT_FALSE(run.hud("textbox")->visible());
    EXPECT_EQ(run.animLabel(), "a1");
    EXPECT_EQ(obj->x(), 480);
}

TEST_F(Level1Play, TheCountdownEndingDuringADragOrDuringTheRescue) {
    run.level->Fcount = 179;
    run.level->Tcount = 2;
    rt::ClipRef obj = run.object(2);
    run.drag(obj, {640, 200}, false);
    run.ms(1000);
    EXPECT_EQ(run.animLabel(), "a5");
    run.frames(2); // a5's first frame ends the drag as a release: no rule applies any more
    EXPECT_FALSE(run.level->clicked);
    EXPECT_EQ(obj->x(), 640);
    run.pointer.up(640, 360);
    EXPECT_EQ(run.animLabel(), "a5");

    LevelRun again(1);
    ASSERT_TRUE(again.start());
    ASSERT_TRUE(again.reachPlay());
    again.level->Fcount = 178;
    again.level->Tcount = 3;
    again.dragOnto(1, "man");
    again.ms(2500); // the count reaches its end while the rescue plays
    EXPECT_EQ(again.animLabel(), "a4");
    ASSERT_TRUE(again.until([&] { return again.label() == "cong"; }, 5000));
    EXPECT_EQ(again.shell->lifeCount, 0);
}

TEST_F(Level1Play, TheLevelClockCountsPlayTimeOnly) {
    struct Case {
        int before;
        const char* shown;
    };
    for (Case c : {Case{58, "00:59"}, Case{599, "10:00"}, Case{5999, "100:00"}}) {
        run.level->timeCount = c.before;
        run.level->timerfun();
        EXPECT_EQ(run.hud("timeText")->text(), c.shown);
        EXPECT_EQ(run.level->min() + ":" + run.level->sec(), c.shown);
        EXPECT_EQ(run.level->sharedobjData.get("timeCount").toInt(), c.before + 1);
    }
    int t = run.level->timeCount;
    run.common->pausevar = true;
    run.ms(3000);
    EXPECT_EQ(run.level->timeCount, t);
    run.common->pausevar = false;
    run.ms(3000);
    EXPECT_EQ(run.level->timeCount, t + 3);
}

// The level clock's two switches each drop one test: zoom1 stops it, the pause flag no longer does.
TEST(LevelClock, ZoomAndPauseAreTestedApart) {
    struct Case {
        bool stopsAtZoom1, ignoresPause;
        int pausedTicks, zoomTicks;
    };
    for (Case c : {Case{false, false, 0, 2}, Case{true, false, 0, 0}, Case{true, true, 2, 0},
                   Case{false, true, 2, 2}}) {
        LevelRun run{1};
        run.edit = [&](nlohmann::json& j) {
            j["level"]["variants"]["clockStopsAtZoom1"] = c.stopsAtZoom1;
            j["level"]["variants"]["clockIgnoresPause"] = c.ignoresPause;
        };
        ASSERT_TRUE(run.start()) << run.error;
        ASSERT_TRUE(run.reachPlay());
        int t = run.level->timeCount;
        run.common->pausevar = true;
        run.level->timerfun();
        run.level->timerfun();
        EXPECT_EQ(run.level->timeCount - t, c.pausedTicks) << c.stopsAtZoom1 << c.ignoresPause;
        run.common->pausevar = false;
        run.game()->gotoAndStop("zoom1");
        t = run.level->timeCount;
        run.level->timerfun();
        run.level->timerfun();
        EXPECT_EQ(run.level->timeCount - t, c.zoomTicks) << c.stopsAtZoom1 << c.ignoresPause;
        run.game()->gotoAndStop("cong");
        t = run.level->timeCount;
        run.level->timerfun();
        EXPECT_EQ(run.level->timeCount, t);
    }
}

TEST_F(Level1Play, RemovelLeavesNothingRunning) {
    run.drag(run.object(2), {640, 200}, false);
    EXPECT_GT(run.owned(), 0u);
    EXPECT_GT(run.sound.playingCount(), 0u);
    run.level->removel();
    EXPECT_EQ(run.owned(), 0u);
    EXPECT_EQ(run.sound.playingCount(), 0u);
    EXPECT_FALSE(run.game()->hasEventListener(rt::ev::MouseUp));
    EXPECT_FALSE(run.game()->hasEventListener(rt::ev::Click));
    int t = run.level->timeCount, left = run.level->Tcount;
    run.ms(5000);
    EXPECT_EQ(run.level->timeCount, t);
    EXPECT_EQ(run.level->Tcount, left);
    // The shell then removes and drops the document; the clock may run on over the gap.
    run.mc->removeAllChildren();
    run.doc.reset();
    run.level = nullptr;
    run.ms(5000);
    EXPECT_EQ(run.sound.playingCount(), 0u);
}

TEST_F(Level1Play, LeavingMidDragAndUnloadingCancelsEverythingTheLevelStarted) {
    run.dragOnto(2, "man"); // a reaction plays; the try panel's timeout will follow
    run.ms(1500);
    run.mc->removeAllChildren();
    run.doc.reset();
    run.level = nullptr;
    run.ms(10000); // nothing left to call back into the freed level
    EXPECT_EQ(run.sound.playingCount(), 0u);
}

} // namespace
} // namespace qv::level_engine::testing
