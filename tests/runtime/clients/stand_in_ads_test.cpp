#include "runtime/clients/stand_in_ads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/events/activity_log.h"

namespace qv::rt {
namespace {

class StandInAdsTest : public ::testing::Test {
  protected:
    StandInAdsTest() {
        ActivityLog::instance().clear();
        // The times in the tests rest on these two values: a load is done after 200 ms and a video
        // runs for 3000 ms.
        ads.settings.loadMs = 200;
        ads.settings.durationMs = 3000;
        video = ads.createRewarded("unit-1");
        RewardedEvents e;
        e.loaded = [this] { seen.push_back("loaded"); };
        e.failed = [this](const std::string& why) { seen.push_back("failed " + why); };
        e.opened = [this] { seen.push_back("opened"); };
        e.reward = [this] { seen.push_back("reward"); };
        e.closed = [this] { seen.push_back("closed"); };
        video->setEvents(std::move(e));
    }
    // Brings the video to the ready state and forgets the "loaded" event, so that a test sees just
    // what follows show().
    void loadNow() {
        video->load();
        loop.advance(200);
        seen.clear();
    }
    // Valid only while a video is showing, since it goes through showing() unchecked.
    std::string countdown() { return ads.showing()->child("countdown")->text(); }

    EventLoop loop{true};
    Stage stage{loop};
    StandInAds ads{loop, stage};
    std::unique_ptr<RewardedVideo> video;
    std::vector<std::string> seen;
};

TEST_F(StandInAdsTest, ALoadTakesItsTimeAndEndsWithAVideoOrNoFill) {
    video->load();
    loop.advance(199);
    EXPECT_FALSE(video->loaded());
    loop.advance(1);
    EXPECT_TRUE(video->loaded());

    ads.settings.fill = false;
    video->load();
    loop.advance(200);
    // A negative load time stands for a load that never answers: after a minute there is neither
    // an event nor a log line for its outcome.
    ads.settings.loadMs = -1;
    video->load();
    loop.advance(60000);
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "failed no fill"}));
    EXPECT_EQ(ActivityLog::instance().take("ads"),
              (std::vector<std::string>{"rewarded create unit=unit-1", "rewarded load unit=unit-1",
                                        "rewarded loaded", "rewarded load unit=unit-1",
                                        "rewarded load failed: no fill", "rewarded load unit=unit-1"}));
}

TEST_F(StandInAdsTest, AVideoCoversTheStageWithoutInputCountsDownThenRewardsAndCloses) {
    // Gives the root a child, so that being on top means something and the count of 1 at the end
    // shows that the video's clip alone was removed.
    stage.root()->addChild(Clip::createEmpty("game"));
    loadNow();
    video->show();
    EXPECT_FALSE(video->loaded()); // used up
    ASSERT_TRUE(ads.showing());
    EXPECT_EQ(stage.root()->childAt(stage.root()->numChildren() - 1), ads.showing()); // on top
    EXPECT_FALSE(stage.inputEnabled);
    EXPECT_EQ(ads.showing()->child("caption")->text(), "Rewarded video");
    EXPECT_EQ(countdown(), "3");
    EXPECT_TRUE(seen.empty()); // nothing is reported inside show()

    loop.advance(0);
    EXPECT_EQ(seen, std::vector<std::string>{"opened"});
    loop.advance(1500);
    // The seconds left are rounded up: 1500 ms remaining reads 2, and at 2999 ms the last
    // millisecond still reads 1.
    EXPECT_EQ(countdown(), "2");
    loop.advance(1499);
    EXPECT_EQ(countdown(), "1");
    EXPECT_EQ(seen.size(), 1u);

    // The reward comes at the full 3000 ms and not before, and it precedes "closed".
    loop.advance(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "reward", "closed"}));
    EXPECT_FALSE(ads.showing());
    EXPECT_EQ(stage.root()->numChildren(), 1);
    EXPECT_TRUE(stage.inputEnabled);
}

TEST_F(StandInAdsTest, ASkippedVideoClosesEarlyWithoutTheReward) {
    ads.settings.skip = true;
    loadNow();
    video->show();
    loop.advance(1499);
    EXPECT_TRUE(ads.showing());
    // With a duration of 3000 ms the skip falls at 1500 ms, and "reward" is missing from the
    // events.
    loop.advance(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "closed"}));
    EXPECT_TRUE(stage.inputEnabled);
    auto log = ActivityLog::instance().take("ads");
    // The lines for creating and loading the video come first, so only the last three are
    // compared.
    EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()),
              (std::vector<std::string>{"rewarded opened", "rewarded skipped", "rewarded closed"}));
}

TEST_F(StandInAdsTest, ShowingWithoutAReadyVideoReportsAFailureLater) {
    video->show();
    EXPECT_TRUE(seen.empty());
    // The failure needs a turn of the loop, so a caller is not called back while still inside
    // show().
    loop.advance(0);
    EXPECT_EQ(seen, std::vector<std::string>{"failed not loaded"});
    EXPECT_FALSE(ads.showing());
    EXPECT_TRUE(stage.inputEnabled);
}

TEST_F(StandInAdsTest, AVideoThatGoesAwayMidShowGivesTheStageBack) {
    stage.inputEnabled = true;
    loadNow();
    video->show();
    // Destroying the video has to remove its clip, restore input and cancel what is pending. Even
    // "opened" had not been delivered yet, so the list stays empty.
    video.reset();
    EXPECT_FALSE(ads.showing());
    EXPECT_TRUE(stage.inputEnabled);
    loop.advance(10000); // nothing of it runs any more
    EXPECT_TRUE(seen.empty());
}

TEST_F(StandInAdsTest, UnsupportedRewardedVideosMakeNoVideo) {
    ads.settings.rewarded = false;
    EXPECT_FALSE(ads.rewardedSupported());
    // A caller has to expect null here.
    EXPECT_EQ(ads.createRewarded("unit-2"), nullptr);
}

} // namespace
} // namespace qv::rt
