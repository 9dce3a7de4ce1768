#include "services/coin_shop.h"

#include <gtest/gtest.h>

#include "economy_host.h"

namespace qv::svc {
namespace {

using economy_test::EconomyHost;
using economy_test::Lines;

// GoogleTest builds a new fixture for each test, so a test starts on the title with 10 coins,
// whatever ran before it.
class CoinShopTest : public ::testing::Test {
  protected:
    EconomyHost host;
    // Refers to the host's live state, so a value written here is the one the services work on. It
    // has to stay declared after host, because members are initialised in declaration order.
    state::ShellFields& f = host.st.f;
};

TEST_F(CoinShopTest, OpeningStopsTheLevelAndShowsTheBalance) {
    host.loadLevel(5);
    host.take();
    host.shop.earnCoins(0);
    EXPECT_TRUE(host.shop.visible());
    EXPECT_TRUE(host.shopAt("granpa.head.eye")->playing());
    EXPECT_EQ(host.shopAt("cointxt")->text(), "10");
    EXPECT_EQ(host.take(), (Lines{"Timestoped"}));
    EXPECT_EQ(host.record("tcoin").toInt(), 10);
    // Closing resumes the countdown unless the lose panel shows.
    host.click(host.shopAt("closebtn"));
    EXPECT_FALSE(host.shop.visible());
    EXPECT_EQ(host.take(), (Lines{"TimeCalled"}));
    host.shop.earnCoins(0);
    host.lose->setVisible(true);
    // Drops the Timestoped of the second opening, so that the empty list below proves that closing
    // made no level call.
    host.take();
    host.click(host.shopAt("closebtn"));
    EXPECT_EQ(host.take(), Lines{});
}

TEST_F(CoinShopTest, OnTheTitleTheVersionTextMakesRoomForTheShop) {
    host.shop.earnCoins(0);
    EXPECT_FALSE(host.docAt("versiontxt")->visible());
    host.click(host.shopAt("closebtn"));
    EXPECT_TRUE(host.docAt("versiontxt")->visible());
}

TEST_F(CoinShopTest, TheShopShowsTheGiftCountdownAtOnce) {
    // Five one-second ticks take the countdown from 24:00:00 to 23:59:55. The loop does not
    // advance after the shop opens, so the opening itself has to fill in the digits rather than
    // leave them to the next tick.
    host.loopObj.advance(5000);
    host.enterMap();
    host.shop.earnCoins(0);
    std::string shown;
    for (const char* t : {"Ttxt1", "Ttxt2", "Ttxt3"})
        shown += host.shopAt(std::string("GiftTimer.") + t)->text();
    EXPECT_EQ(shown, "235955");
    EXPECT_EQ(host.shopAt("mcGiftBox.Nxt_Reward_txt")->text(), "3");
}

TEST_F(CoinShopTest, UpdateCoinsReachesTheMapOnlyWhenItIsBuilt) {
    host.enterMap();
    f.totalCoins = 42;
    host.shop.updateCoins();
    EXPECT_EQ(host.docAt("TGame1.cointxt")->text(), "42");
    // At frame 1 the map counts as not built. Its cointxt is placed on frames 1 to 3, so the field
    // can still be read and keeps the old 42, while the record moves on to 43.
    host.docAt("TGame1")->gotoAndStop(1);
    f.totalCoins = 43;
    host.shop.updateCoins();
    EXPECT_EQ(host.docAt("TGame1.cointxt")->text(), "42");
    EXPECT_EQ(host.record("tcoin").toInt(), 43);
}

// Where a video's reward goes, by the screen and the panels it was asked from.
TEST_F(CoinShopTest, TheRewardFollowsTheScreen) {
    // A watched video gives either 3 coins (10 to 13) or one mended heart (5 broken to 4); the
    // last case, with no panel to ask from, gives neither.
    struct Case {
        const char* name;
        std::function<void(EconomyHost&)> setUp;
        int coins;  // the balance afterwards, from 10
        int broken; // broken hearts afterwards, from 5
    } cases[] = {
        {"shop on the title", [](EconomyHost& h) { h.shop.earnCoins(0); }, 13, 5},
        {"no-lives panel on the map",
         [](EconomyHost& h) {
             h.enterMap();
             h.docAt("Enter_lifePanel")->setVisible(true);
         },
         10, 4},
        {"shop over the no-lives panel on the map",
         [](EconomyHost& h) {
             h.enterMap();
             h.docAt("Enter_lifePanel")->setVisible(true);
             h.shop.earnCoins(0);
         },
         10, 4},
        {"lose panel in a level",
         [](EconomyHost& h) {
             h.loadLevel(3);
             h.lose->setVisible(true);
         },
         10, 4},
        {"shop over the lose panel",
         [](EconomyHost& h) {
             // Over the lose panel the open shop turns the reward into coins, whereas over the
             // map's no-lives panel the reward stays a heart.
             h.loadLevel(3);
             h.lose->setVisible(true);
             h.shop.earnCoins(0);
         },
         13, 5},
        {"completion panel",
         [](EconomyHost& h) {
             h.loadLevel(3, "cong");
             h.showCompletionPanel();
         },
         13, 5},
        {"lose panel while the level starts",
         [](EconomyHost& h) {
             // The lose panel is visible as in the heart case above, but the level clip stands at
             // start instead of main1, so coins are paid.
             h.loadLevel(3, "start");
             h.lose->setVisible(true);
         },
         13, 5},
        {"the map without a panel", [](EconomyHost& h) { h.enterMap(); }, 10, 5},
    };
    for (const Case& c : cases) {
        // A new host for each case keeps one case's coins and hearts out of the next.
        EconomyHost h;
        h.breakHearts(5);
        c.setUp(h);
        h.watchVideo();
        EXPECT_EQ(h.st.f.totalCoins, c.coins) << c.name;
        EXPECT_EQ(h.st.f.LifeFill_Count, c.broken) << c.name;
        EXPECT_EQ(h.record("tcoin").toInt(), c.coins) << c.name;
    }
}

TEST_F(CoinShopTest, TheCompletionPanelShowsTheNewBalance) {
    host.loadLevel(8, "cong");
    host.showCompletionPanel();
    host.watchVideo();
    EXPECT_EQ(host.at(host.cong, "congMc.txtCoins")->text(), "13");
}

TEST_F(CoinShopTest, TheShopInALevelRefreshesItsHud) {
    host.loadLevel(8);
    host.shop.earnCoins(0);
    host.take();
    host.watchVideo();
    // The comparison covers order too: the level's HUD is refreshed before the cloud save.
    EXPECT_EQ(host.take(), (Lines{"level updateCoins", "AutoSave"}));
}

TEST_F(CoinShopTest, AHeartWaitsUntilTheBalanceReachesFive) {
    host.loadLevel(8);
    host.breakHearts(2);
    f.totalCoins = 1;
    // One coin does not buy a heart, so the request is remembered in sselectedState and the shop
    // opens.
    host.hearts.Life_Reset();
    EXPECT_EQ(f.sselectedState, CoinShop::kHeartWaits);
    EXPECT_TRUE(host.shop.visible());
    host.watchVideo();
    EXPECT_EQ(f.totalCoins, 4);
    EXPECT_EQ(f.sselectedState, CoinShop::kHeartWaits);
    EXPECT_TRUE(host.shop.visible());
    host.take();
    // 4 + 3 = 7 passes the mark of five, which ends the wait and closes the shop. Reaching it buys
    // nothing by itself: the 7 coins and both broken hearts remain.
    host.watchVideo();
    EXPECT_EQ(f.totalCoins, 7);
    EXPECT_EQ(f.sselectedState, 0);
    EXPECT_FALSE(host.shop.visible());
    EXPECT_EQ(f.LifeFill_Count, 2);
    // The dialogs close and the countdown runs again.
    EXPECT_EQ(host.take(), (Lines{"level updateCoins", "TimeCalled", "AutoSave"}));
}

TEST_F(CoinShopTest, SpendingNeverGoesBelowZero) {
    host.loadLevel(8);
    host.breakHearts(1);
    f.totalCoins = 4;
    host.hearts.Life_Reset();
    EXPECT_EQ(f.totalCoins, 4);
    EXPECT_EQ(f.LifeFill_Count, 1);
    // The third argument is the price: 4 - 3 leaves 1. The later price of 2 is then refused, since
    // it would take the balance to -1.
    host.hints.deductHintPuzzleCoins([](bool) {}, 8, 3, 0);
    EXPECT_EQ(f.totalCoins, 1);
    host.hearts.Life_Reset();
    host.hints.deductHintPuzzleCoins([](bool) {}, 8, 2, 0);
    EXPECT_EQ(f.totalCoins, 1);
    EXPECT_EQ(f.LifeFill_Count, 1);
}

TEST_F(CoinShopTest, TheShopsGiftButtonOpensOnlyAReadyGift) {
    host.shop.earnCoins(0);
    host.click(host.shopAt("bonus"));
    EXPECT_TRUE(host.docAt("mcGiftNotFound")->visible());
    EXPECT_FALSE(host.docAt("BonusBox")->visible());
    f.isGiftBoxAvaiable = true;
    host.click(host.shopAt("bonus"));
    EXPECT_TRUE(host.docAt("BonusBox")->visible());
    EXPECT_TRUE(host.docAt("BonusBox")->playing());
}

TEST_F(CoinShopTest, TheCoinBadgeHidesTheKeepersTip) {
    host.shop.earnCoins(0);
    EXPECT_TRUE(host.shopAt("popup3")->visible());
    host.click(host.shopAt("coinbtn"));
    EXPECT_FALSE(host.shopAt("popup3")->visible());
}

} // namespace
} // namespace qv::svc
