/*
 * Exercises the hearts that stand for lives: mending them with coins or a video, the dialogs
 * around that, the lose panel and the chapter reset. A test typically loads a level or enters the
 * map, breaks some hearts, calls into Hearts and reads back fields, saved record, clips and the
 * lines from take(). LifeFill_Count is the number of broken hearts, and flags() shows them as
 * digits, heart 1 leftmost, with 1 for broken. take() hands over the lines gathered since its last
 * call, so a test often calls it once just before the step it checks.
 */
#include "services/hearts.h"

#include <gtest/gtest.h>

#include "economy_host.h"

namespace qv::svc {
namespace {

using economy_test::EconomyHost;
using economy_test::Lines;

class HeartsTest : public ::testing::Test {
  protected:
    rt::ClipRef loseMc() { return host.at(host.lose, "loseMc"); }
    bool shown(const std::string& docPath) { return host.docAt(docPath)->visible(); }
    EconomyHost host;
    state::ShellFields& f = host.st.f;
};

// A repair costs five coins, so 12 leaves 7. Hearts 1 to 3 are broken at first; heart 3 mends,
// which turns 11100 into 11000.
TEST_F(HeartsTest, ACoinRepairInALevelMendsTheHighestBrokenHeart) {
    host.loadLevel(12);
    host.breakHearts(3);
    f.totalCoins = 12;
    host.take();
    host.hearts.Life_Reset();
    EXPECT_EQ(host.flags(), 11000);
    EXPECT_EQ(f.LifeFill_Count, 2);
    EXPECT_EQ(f.totalCoins, 7);
    EXPECT_EQ(host.take(), (Lines{"buy_lifeSuccess", "TimeCalled"}));
    EXPECT_EQ(host.at(host.hud, "numtext.numtext1.txt")->text(), "-5");
    EXPECT_TRUE(host.at(host.hud, "numtext")->playing());
    // The record holds what the player has: the file is written with it.
    EXPECT_EQ(host.record("LifeFill_3").toInt(), 0);
    EXPECT_EQ(host.record("LifeFill_Count").toInt(), 2);
    EXPECT_EQ(host.record("totalCoins").toInt(), 7);
}

// Exactly five coins are enough and leave 0. The map has no countdown to resume, so fillLife_Fun
// is the only line, where the repair inside a level gives buy_lifeSuccess and TimeCalled.
TEST_F(HeartsTest, ACoinRepairOnTheMapClosesTheDialogsAndRedrawsTheHearts) {
    host.enterMap();
    host.breakHearts(5);
    f.totalCoins = 5;
    host.docAt("Enter_lifePanel")->setVisible(true);
    host.docAt("AskStore")->setVisible(true);
    host.take();
    host.hearts.askStoreYes();
    EXPECT_EQ(host.flags(), 11110);
    EXPECT_EQ(f.LifeFill_Count, 4);
    EXPECT_EQ(f.totalCoins, 0);
    EXPECT_FALSE(shown("Enter_lifePanel"));
    EXPECT_FALSE(shown("AskStore"));
    EXPECT_EQ(host.docAt("AskStore.cointxt")->text(), "0");
    EXPECT_EQ(host.docAt("TGame1.cointxt")->text(), "0");
    EXPECT_EQ(host.take(), (Lines{"fillLife_Fun"}));
}

// Four coins are one short of the price, so Refill_Life2() opens Store_ConfirmPanel instead of
// AskStore. Going on to the shop sets kHeartWaits in sselectedState; the video adds three coins, 4
// + 3 = 7, and clears that state without spending the five.
TEST_F(HeartsTest, FourCoinsWaitForTheShopAndTheNextRewardOnlyClosesTheDialogs) {
    host.enterMap();
    host.breakHearts(2);
    f.totalCoins = 4;
    host.hearts.Refill_Life2();
    EXPECT_TRUE(shown("Store_ConfirmPanel"));
    EXPECT_FALSE(shown("AskStore"));
    host.hearts.storeConfirmShop();
    EXPECT_FALSE(shown("Store_ConfirmPanel"));
    EXPECT_EQ(f.sselectedState, CoinShop::kHeartWaits);
    EXPECT_TRUE(host.shop.visible());
    host.watchVideo();
    EXPECT_EQ(f.totalCoins, 7);
    EXPECT_EQ(host.flags(), 11000); // the player taps a heart again to buy it
    EXPECT_EQ(f.sselectedState, 0);
    EXPECT_FALSE(host.shop.visible());
    EXPECT_EQ(host.docAt("AskStore.cointxt")->text(), "7");
}

// No heart can be mended and no purchase waits, so the video gives neither a heart nor coins: the
// balance stays at its starting 10 and the open panel is left alone.
TEST_F(HeartsTest, AVideoWithNoBrokenHeartChangesNothing) {
    host.enterMap();
    host.docAt("Enter_lifePanel")->setVisible(true);
    host.take();
    host.watchVideo();
    EXPECT_EQ(host.flags(), 0);
    EXPECT_EQ(f.LifeFill_Count, 0);
    EXPECT_EQ(f.totalCoins, 10);
    EXPECT_TRUE(shown("Enter_lifePanel"));
    EXPECT_EQ(host.take(), (Lines{"AutoSave"}));
}

// Over the lose panel the video mends a heart directly, so the coins stay at 10. The level
// matters: 6 is one that offers a video, while on 7 ads_btn would be hidden from the start.
TEST_F(HeartsTest, AVideoOverTheLosePanelMendsHeartFiveAndOffersPlayAgain) {
    host.loadLevel(6);
    host.breakHearts(5);
    host.lose->setVisible(true);
    host.hearts.ResetLevel();
    rt::ClipRef lm = loseMc();
    EXPECT_FALSE(host.at(lm, "playagnbtn1")->visible());
    EXPECT_TRUE(host.at(lm, "TXt1")->visible());
    EXPECT_TRUE(host.at(lm, "ads_btn")->visible());
    EXPECT_EQ(host.at(lm, "LifeAnim.q5")->currentFrame(), 1);
    host.watchVideo();
    EXPECT_EQ(f.LifeFill_Count, 4);
    EXPECT_EQ(f.totalCoins, 10);
    EXPECT_TRUE(host.at(lm, "playagnbtn1")->visible());
    EXPECT_FALSE(host.at(lm, "TXt1")->visible());
    EXPECT_EQ(host.at(lm, "LifeAnim.q5")->currentLabel(), "a2");
    EXPECT_FALSE(host.at(lm, "ads_btn")->visible());
    EXPECT_FALSE(host.at(lm, "LifeAnim.mc")->visible());
    // With its last heart whole the lose panel's hearts offer nothing more.
    host.hearts.Refill_Life2();
    EXPECT_FALSE(shown("AskStore"));
    EXPECT_FALSE(shown("Store_ConfirmPanel"));
}

// The button follows divisibility by 3: 78 = 3 * 26 has it, 76 and 149 do not.
TEST_F(HeartsTest, TheLosePanelOffersAVideoOnEveryThirdLevel) {
    struct Case {
        int level;
        bool video;
    } cases[] = {{3, true}, {7, false}, {76, false}, {78, true}, {149, false}, {150, true}};
    for (const Case& c : cases) {
        host.loadLevel(c.level);
        host.breakHearts(5);
        host.lose->setVisible(true);
        host.hearts.ResetLevel();
        EXPECT_EQ(host.at(loseMc(), "ads_btn")->visible(), c.video) << c.level;
    }
}

TEST_F(HeartsTest, TheLosePanelButtonsPlayAgainAndOpenTheNoLivesPanel) {
    host.loadLevel(4);
    host.breakHearts(4);
    host.lose->setVisible(true);
    host.hearts.ResetLevel();
    host.hearts.ResetLevel(); // a second fill wires nothing twice
    host.take();
    host.press(host.at(loseMc(), "playagnbtn1"));
    EXPECT_EQ(host.take(), (Lines{"level ResetFun"}));
    host.press(host.at(loseMc(), "Reset_Btn"));
    EXPECT_TRUE(shown("Enter_lifePanel"));
}

// With all hearts whole Refill_Life2() only shows AlreadyFilled, which is gone after 500 ms, and
// the countdown runs on. One broken heart and 10 coins lead to AskStore, and only then is
// Timestoped expected.
TEST_F(HeartsTest, TheHudHeartsStopTheCountdownOnlyWhenTheyOfferARepair) {
    host.loadLevel(2);
    host.take();
    host.hearts.Refill_Life2();
    EXPECT_TRUE(shown("AlreadyFilled"));
    EXPECT_EQ(host.take(), Lines{});
    host.loopObj.advance(500);
    EXPECT_FALSE(shown("AlreadyFilled"));
    host.breakHearts(1);
    host.hearts.Refill_Life2();
    EXPECT_TRUE(shown("AskStore"));
    EXPECT_EQ(host.docAt("AskStore.cointxt")->text(), "10");
    EXPECT_EQ(host.take(), (Lines{"Timestoped"}));
}

TEST_F(HeartsTest, ClosingADialogResumesOnlyAPlayingLevelWithoutItsLosePanel) {
    host.enterMap();
    host.docAt("AskStore")->setVisible(true);
    host.hearts.askStoreClose();
    EXPECT_EQ(host.take(), Lines{});
    host.loadLevel(9);
    host.docAt("Store_ConfirmPanel")->setVisible(true);
    host.hearts.storeConfirmClose();
    EXPECT_EQ(host.take(), (Lines{"TimeCalled"}));
    host.lose->setVisible(true);
    host.hearts.askStoreClose();
    EXPECT_EQ(host.take(), Lines{});
}

// The level itself knows whether its countdown was under way when the panel held it (also during the
// countdown panel's opening): the shell lets go at main1, whatever the countdown panel shows.
TEST_F(HeartsTest, ResetTimeLetsTheCountdownGoInPlayOnly) {
    host.loadLevel(1, "main1", true);
    host.hearts.ResetTime();
    EXPECT_EQ(host.take(), (Lines{"TimeCalled"}));
    host.loadLevel(1, "main1", false);
    host.hearts.ResetTime();
    EXPECT_EQ(host.take(), (Lines{"TimeCalled"}));
    host.loadLevel(1, "cong", true);
    host.hearts.ResetTime();
    EXPECT_EQ(host.take(), Lines{});
}

// The first block is 1 to 10; the later ones checked here hold nine levels, from a number ending
// in 2 to the next multiple of ten. So 71 gives 72 to 80, a set without 71 itself. The numbers 0
// and 151, just outside the range, give an empty set.
TEST_F(HeartsTest, ChapterBlocks) {
    auto range = [](int a, int b) {
        std::set<int> s;
        for (int n = a; n <= b; ++n)
            s.insert(n);
        return s;
    };
    EXPECT_EQ(Hearts::chapterLevels(5), range(1, 10));
    EXPECT_EQ(Hearts::chapterLevels(10), range(1, 10));
    EXPECT_EQ(Hearts::chapterLevels(14), range(12, 20));
    EXPECT_EQ(Hearts::chapterLevels(71), range(72, 80));
    EXPECT_EQ(Hearts::chapterLevels(77), range(72, 80));
    EXPECT_EQ(Hearts::chapterLevels(81), range(82, 90));
    EXPECT_EQ(Hearts::chapterLevels(105), range(102, 110));
    EXPECT_EQ(Hearts::chapterLevels(150), range(142, 150));
    EXPECT_TRUE(Hearts::chapterLevels(0).empty());
    EXPECT_TRUE(Hearts::chapterLevels(151).empty());
}

// Level 77 selects the block 72 to 80. Levels 71 and 81 are completed as well, one on each side,
// to show that the reset stops at the block's edges.
TEST_F(HeartsTest, AChapterResetInALevelClearsItsBlockAcrossBothWorldsAndLeaves) {
    rt::Value done = host.st.sharedobj.get("data");
    for (int n : {71, 72, 75, 76, 77, 80, 81})
        done.set("Game" + std::to_string(n), rt::Value(true));
    // A reference into the shell's own array, so the loop fills what the reset will work on. The
    // index is not checked against the size: dense must already hold at least 82 entries.
    auto& open = f.arrWaitingRemove.array()->dense;
    for (int n = 70; n <= 81; ++n)
        open[static_cast<size_t>(n)] = rt::Value(n);
    host.loadLevel(77);
    host.breakHearts(5);
    host.take();
    host.hearts.ResetSuccess();
    EXPECT_EQ(f.LifeFill_Count, 2);
    EXPECT_EQ(host.flags(), 11000);
    for (int n : {72, 75, 76, 77, 80}) {
        EXPECT_TRUE(done.has("Game" + std::to_string(n))) << n; // the entry stays, set to false
        EXPECT_FALSE(host.st.completed(n)) << n;
    }
    EXPECT_TRUE(host.st.completed(71));
    EXPECT_TRUE(host.st.completed(81));
    EXPECT_FALSE(done.has("Game73"));
    EXPECT_EQ(open[71].toInt(), 71);
    // Within the block, slot 76 keeps its number while 72 and 80 drop to 0; slots 71 and 81 lie
    // outside and stay.
    EXPECT_EQ(open[72].toInt(), 0);
    EXPECT_EQ(open[76].toInt(), 76);
    EXPECT_EQ(open[80].toInt(), 0);
    EXPECT_EQ(open[81].toInt(), 81);
    EXPECT_FALSE(host.st.sharedobj3.get("completed").get("Game77").toBoolean());
    EXPECT_EQ(host.take(), (Lines{"recount", "MainMenu"}));
    EXPECT_FALSE(f.MenuVar);
    EXPECT_TRUE(f.LevelVar);
    // AutoSave is not among the lines taken above; it arrives only once the clock has moved.
    host.loopObj.advance(100);
    EXPECT_EQ(host.take(), (Lines{"AutoSave"}));
}

// The reset leaves at most two broken hearts, min(broken, 2): 5 and 3 become 2, while 1 and 0
// stay, since raising the count to 2 would break whole hearts.
TEST_F(HeartsTest, AChapterResetNeverBreaksAHeart) {
    struct Case {
        int broken, after, flags;
    } cases[] = {{5, 2, 11000}, {3, 2, 11000}, {2, 2, 11000}, {1, 1, 10000}, {0, 0, 0}};
    host.enterMap();
    for (const Case& c : cases) {
        f.ssst = 5;
        host.breakHearts(c.broken);
        host.hearts.ResetSuccess();
        EXPECT_EQ(f.LifeFill_Count, c.after) << c.broken;
        EXPECT_EQ(host.flags(), c.flags) << c.broken;
        EXPECT_EQ(host.record("LifeFill_Count").toInt(), c.after);
    }
    // On the map the level block's first level reopens and the map redraws in place.
    EXPECT_EQ(f.arrWaitingRemove.at(1).toInt(), 1);
    EXPECT_EQ(host.take().back(), "levelCheck_fun2");
}

// Broken hearts take the lowest places, 1 up to LifeFill_Count. Here the count is 3 but hearts 1,
// 3 and 5 are marked, 10101, so settle() marks 2 and clears 5 to reach 11100. A count above five
// is cut to 5: 9 gives 11111.
TEST_F(HeartsTest, HeartsThatDisagreeWithTheirCountFollowIt) {
    host.enterMap();
    f.LifeFill_Count = 3;
    f.LifeFill_1 = 1;
    f.LifeFill_3 = 1;
    f.LifeFill_5 = 1;
    host.hearts.settle();
    EXPECT_EQ(host.flags(), 11100);
    EXPECT_EQ(host.record("LifeFill_2").toInt(), 1);
    EXPECT_EQ(host.record("LifeFill_5").toInt(), 0);
    f.LifeFill_Count = 9;
    host.hearts.settle();
    EXPECT_EQ(f.LifeFill_Count, 5);
    EXPECT_EQ(host.flags(), 11111);
}

TEST_F(HeartsTest, TheNoLivesPanelOffersTheDialogByTheBalance) {
    host.enterMap();
    host.breakHearts(5);
    struct Case {
        int coins;
        const char* dialog;
    } cases[] = {{5, "AskStore"}, {4, "Store_ConfirmPanel"}};
    for (const Case& c : cases) {
        f.totalCoins = c.coins;
        // Both dialogs are hidden first, so that each case proves its own opening. Five coins, the
        // price of a heart, are the boundary.
        host.docAt("AskStore")->setVisible(false);
        host.docAt("Store_ConfirmPanel")->setVisible(false);
        host.hearts.noLivesStore();
        EXPECT_TRUE(shown(c.dialog)) << c.coins;
    }
    host.hearts.noLivesReset();
    EXPECT_TRUE(shown("ResetPanel"));
    host.hearts.resetPanelClose();
    EXPECT_FALSE(shown("ResetPanel"));
}

} // namespace
} // namespace qv::svc
