/*
 * Runs the daily gift on a simulated event loop and a manual wall clock, so that a whole day
 * passes without waiting. Loop time drives the one-second countdown and the box animations, while
 * the wall clock decides at title entry how much of the day is left. The tests follow the cycle
 * from countdown to ready gift, open box, claim and next countdown, and check both the live fields
 * and the saved record. Some of them set GtaotalRtime directly to jump close to a boundary.
 */
#include "services/daily_gift.h"

#include <gtest/gtest.h>

#include "economy_host.h"

namespace qv::svc {
namespace {

using economy_test::EconomyHost;
using economy_test::Lines;

// Milliseconds per frame at 30 frames per second, so 70 frames come to about 2333 ms of loop time.
constexpr double kFrame = 1000.0 / 30.0;

class DailyGiftTest : public ::testing::Test {
  protected:
    std::string timer() {
        return host.docAt("GiftTimer.Ttxt1")->text() + ":" + host.docAt("GiftTimer.Ttxt2")->text() + ":" +
               host.docAt("GiftTimer.Ttxt3")->text();
    }
    rt::ClipRef box() { return host.docAt("BonusBox"); }
    // Plays the open box to its end, claims, and plays the claim animation to its end.
    void claim() {
        // 70 frames outlast the 66-frame box, and 25 frames below outlast the 20-frame claim
        // animation. The ASSERT makes sure the box rests on its last frame before the click; on
        // failure it leaves only this helper, and the calling test goes on.
        host.loopObj.advance(70 * kFrame);
        ASSERT_EQ(box()->currentFrame(), 66);
        host.click(host.at(box(), "clm"));
        host.loopObj.advance(25 * kFrame);
    }
    // A day and a second later, on a new title entry of a new launch.
    void nextDay() {
        // The clock has to move before enterTitle, whose InitDailyBonus works out from it whether
        // the gift is ready.
        host.gift.clock().advance(DailyGiftBox::kWaitSeconds);
        host.st.f.GiftInterval = false;
        host.enterTitle();
    }
    EconomyHost host;
    state::ShellFields& f = host.st.f;
};

TEST_F(DailyGiftTest, AFreshCountdownShowsADayAndEndsOpeningTheGift) {
    EXPECT_EQ(f.GsaveTime, WallClock::kManualStart);
    EXPECT_EQ(host.record("GsaveTime").toNumber(), WallClock::kManualStart);
    EXPECT_TRUE(host.docAt("GiftTimer")->visible());
    EXPECT_TRUE(host.docAt("mcGiftBox")->visible());
    EXPECT_EQ(host.docAt("mcGiftBox.Nxt_Reward_txt")->text(), "3");
    EXPECT_EQ(timer(), "24:00:00");
    host.loopObj.advance(1000);
    EXPECT_EQ(timer(), "23:59:59");
    host.loopObj.advance(59000);
    EXPECT_EQ(timer(), "23:59:00");
    // One minute has been ticked away: 86400 - 60 = 86340 seconds.
    EXPECT_EQ(host.record("GtaotalRtime").toNumber(), 86340);
    // One tick takes 3601 to 3600, which checks that minutes and seconds roll over to a full hour.
    f.GtaotalRtime = 3601;
    host.loopObj.advance(1000);
    EXPECT_EQ(timer(), "01:00:00");
    // The last seconds of the day.
    f.GtaotalRtime = 2;
    host.loopObj.advance(1000);
    EXPECT_EQ(timer(), "00:00:01");
    EXPECT_FALSE(f.isGiftBoxAvaiable);
    // The tick from 1 to 0 makes the gift ready and, on the title, opens the box in the same step.
    host.loopObj.advance(1000);
    EXPECT_EQ(timer(), "00:00:00");
    EXPECT_TRUE(f.isGiftBoxAvaiable);
    EXPECT_FALSE(f.GofferTimeFinish);
    EXPECT_FALSE(host.docAt("GiftTimer")->visible());
    EXPECT_TRUE(box()->visible());
    EXPECT_EQ(host.record("isGiftBoxAvaiable").toBoolean(), true);
    // The tick goes on without effect.
    host.loopObj.advance(3000);
    EXPECT_EQ(timer(), "00:00:00");
}

TEST_F(DailyGiftTest, ACountdownEndingInALevelOpensNothingUntilTheTitle) {
    host.loadLevel(4);
    f.GtaotalRtime = 1;
    host.loopObj.advance(1000);
    EXPECT_TRUE(f.isGiftBoxAvaiable);
    EXPECT_EQ(timer(), "00:00:00");
    EXPECT_FALSE(box()->visible());
    // The gift became ready during the level, so this title entry opens the box with no further
    // tick.
    host.enterTitle();
    EXPECT_TRUE(box()->visible());
    EXPECT_FALSE(host.docAt("bonus")->visible());
}

TEST_F(DailyGiftTest, ClaimsPayThreeFourFiveInTurn) {
    Lines paid, stances;
    // Six claims go twice round the cycle of three, which shows that it wraps: 2 * (3 + 4 + 5) =
    // 24 coins.
    for (int day = 0; day < 6; ++day) {
        nextDay();
        ASSERT_TRUE(box()->visible()) << day;
        int before = f.totalCoins;
        claim();
        paid.push_back(std::to_string(f.totalCoins - before));
        stances.push_back(std::to_string(host.record("RewardStance").toInt()));
        host.loopObj.advance(500);
        EXPECT_FALSE(box()->visible());
    }
    EXPECT_EQ(paid, (Lines{"3", "4", "5", "3", "4", "5"}));
    // The saved index goes from 3 to 1 and does not return to 0. Index 3 pays 3 coins just as
    // index 0 does, so the amounts still repeat evenly.
    EXPECT_EQ(stances, (Lines{"1", "2", "3", "1", "2", "3"}));
    EXPECT_EQ(host.record("tcoin").toInt(), 10 + 24);
}

TEST_F(DailyGiftTest, AClaimStartsTheNextDay) {
    nextDay();
    claim();
    EXPECT_FALSE(f.isGiftBoxAvaiable);
    EXPECT_TRUE(f.GofferTimeFinish);
    // The saved time is in milliseconds, hence the factor of 1000. It must lie past the moment
    // nextDay moved to, so the new wait counts from the claim and not from the old start.
    EXPECT_GT(f.GsaveTime, WallClock::kManualStart + DailyGiftBox::kWaitSeconds * 1000);
    EXPECT_EQ(host.record("GsaveTime").toNumber(), f.GsaveTime);
    EXPECT_EQ(host.docAt("mcGiftBox.Nxt_Reward_txt")->text(), "4");
    EXPECT_EQ(host.at(box(), "cointxt")->text(), "13");
    host.loopObj.advance(1000);
    EXPECT_EQ(timer(), "24:00:00");
    EXPECT_EQ(host.sounds_().back(), "play reward 1");
}

TEST_F(DailyGiftTest, AGiftIsCreditedOnce) {
    nextDay();
    host.loopObj.advance(70 * kFrame);
    host.click(host.at(box(), "clm"));
    // A second press, a second opening and a second end of the animation during the claim.
    host.gift.ClaimYourGift();
    host.gift.openGift();
    host.loopObj.advance(25 * kFrame);
    host.gift.FinboxFun4();
    host.gift.openGift();
    // 10 + 3 = 13. A second credit would raise the balance further and move RewardStance past 1.
    EXPECT_EQ(f.totalCoins, 13);
    EXPECT_EQ(f.RewardStance, 1u);
    host.loopObj.advance(500);
    EXPECT_FALSE(box()->visible());
}

TEST_F(DailyGiftTest, OpeningAgainBringsBackTheClaimControls) {
    nextDay();
    host.loopObj.advance(70 * kFrame);
    // Hides the controls by hand, so that only the reopening through DailyGift can make them
    // visible again.
    for (const char* n : {"r1", "clm", "mc"})
        host.at(box(), n)->setVisible(false);
    box()->setVisible(false);
    host.gift.DailyGift();
    for (const char* n : {"r1", "clm", "mc"})
        EXPECT_TRUE(host.at(box(), n)->visible()) << n;
    EXPECT_EQ(host.at(box(), "Animmc")->currentFrame(), 1);
    claim();
    EXPECT_EQ(f.totalCoins, 13);
}

TEST_F(DailyGiftTest, TheCountdownResumesFromTheDeviceClock) {
    struct Case {
        // Seconds the device clock moved between launches. 100 leaves 86300, shown as 23:58:20,
        // and 86399 leaves one second; from 86400 on the gift is ready. A clock set back, as with
        // -5000, shows a full day and no more.
        double secondsAway;
        bool ready;
        std::string shown; // the first tick after the title
    } cases[] = {{100, false, "23:58:20"}, {-5000, false, "24:00:00"}, {86399, false, "00:00:01"},
                 {86400, true, ""},        {86401, true, ""},          {2 * 86400, true, ""}};
    for (const Case& c : cases) {
        EconomyHost h;
        h.st.f.GiftInterval = false;
        h.gift.clock().advance(c.secondsAway);
        h.enterTitle();
        EXPECT_EQ(h.st.f.isGiftBoxAvaiable, c.ready) << c.secondsAway;
        EXPECT_EQ(h.docAt("BonusBox")->visible(), c.ready) << c.secondsAway;
        if (!c.ready) {
            std::string t = h.docAt("GiftTimer.Ttxt1")->text() + ":" + h.docAt("GiftTimer.Ttxt2")->text() +
                            ":" + h.docAt("GiftTimer.Ttxt3")->text();
            EXPECT_EQ(t, c.shown) << c.secondsAway;
        }
    }
}

TEST_F(DailyGiftTest, TheGiftButtonBeforeItsTimeShowsTheNotice) {
    host.gift.DailyGift();
    EXPECT_TRUE(host.docAt("mcGiftNotFound")->visible());
    EXPECT_FALSE(box()->visible());
    host.gift.closeGiftNotFound();
    EXPECT_FALSE(host.docAt("mcGiftNotFound")->visible());
}

TEST_F(DailyGiftTest, AStoredIndexOutsideTheTableCountsAsItsLastEntry) {
    EXPECT_EQ(host.gift.amountAt(0), 3);
    EXPECT_EQ(host.gift.amountAt(2), 5);
    EXPECT_EQ(host.gift.amountAt(3), 3);
    // Larger than a signed 32-bit integer can hold, so the index has to be compared as unsigned;
    // read as signed it would turn negative.
    EXPECT_EQ(host.gift.amountAt(4000000000u), 3);
}

} // namespace
} // namespace qv::svc
