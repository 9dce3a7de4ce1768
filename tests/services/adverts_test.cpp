/*
 * Drives Adverts against a test host whose load and play times pass when a test advances its loop,
 * from the first request for a rewarded video to its close or failure. A press shows a video that
 * is already loaded, or asks for a load and remembers the wish until one arrives. Opening the
 * video pauses the game; closing it resumes the game and loads the next one. The tests read the
 * outcome from the host's recorded calls, its log lines and the spinners of the panels it points
 * at.
 */
#include "services/adverts.h"

#include <gtest/gtest.h>

#include "runtime/clients/ads_client.h"
#include "services/outside_host.h"

namespace qv::svc {
namespace {

using outside_test::OutsideHost;
using outside_test::Panel;

// A load takes 300 ms and a video 4000 ms here, and the advances in the tests are built from these
// two figures: 300 lets a load answer, 4000 lets a shown video run out.
class AdvertsTest : public ::testing::Test {
  protected:
    AdvertsTest() {
        host.ads.settings.loadMs = 300;
        host.ads.settings.durationMs = 4000;
        host.events.init();
    }
    // Frame 5's set-up and the first load arriving.
    void startUp() {
        adverts.InitAdIronSource();
        adverts.InitAdverts();
        host.loopObj.advance(300);
    }
    // Keeps the lines that begin with "event ", so that other messages in the same log cannot
    // upset an exact comparison.
    std::vector<std::string> analyticsLines() {
        std::vector<std::string> out;
        for (auto& l : host.take("analytics"))
            if (l.rfind("event ", 0) == 0) out.push_back(l);
        return out;
    }

    // Declared before adverts, which is built from it: members are constructed in this order and
    // destroyed in reverse.
    OutsideHost host;
    Adverts adverts{host};
};

TEST_F(AdvertsTest, StartUpInitialisesTheMediationAndTheClientAndPreloadsOneVideo) {
    startUp();
    EXPECT_TRUE(adverts.supported());
    ASSERT_NE(adverts.rewardedVideoAd(), nullptr);
    EXPECT_TRUE(adverts.rewardedVideoAd()->loaded());
    EXPECT_EQ(host.st.f.appID, "app-7");
    EXPECT_EQ(host.st.f.Rewaredvideoads, "unit-7");
    // Comparing the whole list also fixes the order: the mediation is started and checked before
    // the ad client, and exactly one load is requested.
    EXPECT_EQ(host.take("ads"),
              (std::vector<std::string>{"mediation init app=app-7", "mediation integration valid",
                                        "init app=app-7", "rewarded create unit=unit-7",
                                        "rewarded load unit=unit-7", "rewarded loaded"}));
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(AdvertsTest, AWatchedVideoPausesRewardsResumesAndLoadsTheNext) {
    Panel shop;
    host.shop = &shop;
    startUp();
    // Drops the start-up lines, so the list compared after the video begins with the show.
    host.take("ads");
    adverts.displayIncentivizedAd();
    EXPECT_TRUE(shop.spinning()); // the shop is open: its spinner runs until the video shows
    // An advance of 0 runs what is already due without using up any of the video's time. The
    // opening arrives here, not inside displayIncentivizedAd.
    host.loopObj.advance(0);
    EXPECT_FALSE(shop.spinning());
    EXPECT_EQ(shop.spinner->currentFrame(), 1);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"enabletrue", "deActivate"}));
    EXPECT_EQ(analyticsLines(),
              std::vector<std::string>{
                  "event REWARDED_AD_OPEN {\"item_id\":\"Shop_MC\",\"content_type\":\"REWARD_AD_OPEN\"}"});

    host.loopObj.advance(4000);
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"enabletrue", "deActivate", "doWatchVideoAction", "continueFun"}));
    EXPECT_EQ(host.take("ads"),
              (std::vector<std::string>{"rewarded show", "rewarded opened", "rewarded reward",
                                        "rewarded closed", "rewarded load unit=unit-7"}));
    // The close requested the next load, so that video is ready 300 ms later.
    host.loopObj.advance(300);
    EXPECT_TRUE(adverts.rewardedVideoAd()->loaded());
}

TEST_F(AdvertsTest, ASkippedVideoResumesTheSameWayWithoutTheReward) {
    host.ads.settings.skip = true;
    startUp();
    adverts.displayIncentivizedAd();
    host.loopObj.advance(4000);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"enabletrue", "deActivate", "continueFun"}));
}

TEST_F(AdvertsTest, TwoQuickPressesWithoutAVideoRequestTwoLoadsAndShowOnce) {
    adverts.InitAdverts(); // its first load is still on its way
    // Without this the first load's own request would be counted too, and the total below would be
    // 4.
    host.take("ads");
    adverts.displayIncentivizedAd();
    adverts.displayIncentivizedAd();
    EXPECT_TRUE(host.st.f.IWantToSeeVideoNow);
    host.loopObj.advance(300);
    EXPECT_FALSE(host.st.f.IWantToSeeVideoNow);
    host.loopObj.advance(4000);
    auto ads = host.take("ads");
    EXPECT_EQ(std::count(ads.begin(), ads.end(), "rewarded load unit=unit-7"), 3); // two asked + the reload
    EXPECT_EQ(std::count(ads.begin(), ads.end(), "rewarded show"), 1);
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "deActivate"), 1);
}

TEST_F(AdvertsTest, NoFillStopsTheSpinnersAndALaterFilledRequestShowsAtOnce) {
    host.ads.settings.fill = false;
    Panel shop, hint, hearts;
    host.shop = &shop;
    host.hint = &hint;
    host.hearts = &hearts;
    // Set going by hand: a failed load has to stop this spinner as well as the ones the press
    // starts.
    hearts.spin();
    adverts.InitAdverts();
    host.loopObj.advance(300); // the first load finds nothing
    host.calls.clear();
    adverts.displayIncentivizedAd();
    EXPECT_TRUE(shop.spinning());
    EXPECT_TRUE(hint.spinning());
    host.loopObj.advance(300);
    EXPECT_FALSE(shop.spinning());
    EXPECT_FALSE(hint.spinning());
    EXPECT_FALSE(hearts.spinning());
    EXPECT_EQ(host.calls, std::vector<std::string>{"enabletrue"});
    EXPECT_TRUE(host.st.f.IWantToSeeVideoNow); // still wanted

    host.ads.settings.fill = true;
    adverts.displayIncentivizedAd();
    host.loopObj.advance(300);
    EXPECT_EQ(host.calls.back(), "deActivate");
}

TEST_F(AdvertsTest, TheOpeningCountsWhereTheVideoWasAskedFor) {
    struct Case {
        bool hint, lose, completion;
        const char* where;
    };
    // The first case has both panels visible and expects the hint, so the hint is asked before the
    // lose panel. Shop_MC is the answer when neither is visible, with or without a completion
    // panel.
    for (Case c : {Case{true, true, false, "NoCoinPop_Hint"}, Case{false, true, false, "NoCoinPop_Skip"},
                   Case{false, false, true, "Shop_MC"}, Case{false, false, false, "Shop_MC"}}) {
        Panel hint, lose, completion;
        host.hint = &hint;
        host.lose = &lose;
        host.completion = &completion;
        hint.clip->setVisible(c.hint);
        lose.clip->setVisible(c.lose);
        if (!c.completion) host.completion = nullptr;
        EXPECT_EQ(adverts.openedFrom(), c.where);
    }
    // A hidden lose panel of a loaded level, or no level at all, is not where a video was asked for.
    host.hint = host.lose = host.completion = nullptr;
    EXPECT_EQ(adverts.openedFrom(), "Shop_MC");
}

TEST_F(AdvertsTest, TheCloseStopsOnlyTheShopsAndAnOpenLosePanelsSpinner) {
    Panel shop, lose, hint;
    host.shop = &shop;
    host.lose = &lose;
    host.hint = &hint;
    startUp();
    shop.spin();
    lose.spin();
    hint.spin();
    // Called directly, without a video having been shown, so the spinners still running afterwards
    // are the ones this handler itself leaves alone.
    adverts.R_closedHandler();
    EXPECT_FALSE(shop.spinning());
    EXPECT_FALSE(lose.spinning());
    EXPECT_TRUE(hint.spinning());

    // Before the title frame the shop's spinner is left alone.
    host.frame = 8;
    shop.spin();
    adverts.R_errorHandler("no fill");
    EXPECT_TRUE(shop.spinning());
}

TEST_F(AdvertsTest, WithoutRewardedVideosAButtonStartsNothing) {
    Panel shop;
    host.shop = &shop;
    host.ads.settings.rewarded = false;
    startUp();
    EXPECT_EQ(adverts.rewardedVideoAd(), nullptr);
    adverts.displayIncentivizedAd();
    adverts.LoadRewarded();
    // Longer than a load and a full video together (4300 ms), so anything started by mistake would
    // have shown up by now.
    host.loopObj.advance(10000);
    EXPECT_FALSE(shop.spinning());
    EXPECT_FALSE(host.st.f.IWantToSeeVideoNow);
    EXPECT_TRUE(host.calls.empty());

    host.withAds = false;
    EXPECT_FALSE(adverts.supported());
}

} // namespace
} // namespace qv::svc
