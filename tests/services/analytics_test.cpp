/*
 * Sends events through Analytics and compares the JSON lines they leave in the host's folder. The
 * comparison covers the whole file, so a changed name, key order or extra event fails it.
 */
#include "services/analytics.h"

#include <gtest/gtest.h>

#include "services/outside_host.h"

namespace qv::svc {
namespace {

using outside_test::OutsideHost;

TEST(AnalyticsTest, TheSixEventsCarryTheirNamesAndParameters) {
    OutsideHost host;
    Analytics& a = host.events;
    ASSERT_TRUE(a.init());
    a.logLevelStartEvent("80");
    a.logLevelEndEvent("80");
    a.logNewReleaseEvent("Quorvane Land");
    a.logLanguageEvent("chineseT");
    a.logRewardVideoOpenedEvent("Shop_MC");
    a.logRatingEvent("RatePop_in_L11");
    // These two calls add nothing to the file: eight calls are made and six lines are expected.
    a.GAnalytics_Leve_Loading(80);
    a.GAnalytics_Leve_Completed(80);
    EXPECT_EQ(
        host.folder.read("analytics.jsonl"),
        "{\"name\":\"LEVEL_START\",\"params\":{\"level_name\":\"80\",\"content_type\":\"LEVEL_STARTED\"}}\n"
        "{\"name\":\"LEVEL_END\",\"params\":{\"level_name\":\"80\",\"content_type\":\"LEVEL_ENDED\"}}\n"
        "{\"name\":\"NEW_RELEASE\",\"params\":{\"item_id\":\"Quorvane "
        "Land\",\"content_type\":\"NEW_RELEASE\"}}\n"
        "{\"name\":\"LANGUAGE\",\"params\":{\"item_id\":\"chineseT\",\"content_type\":\"LANGUAGE_SELECTED\"}}"
        "\n"
        "{\"name\":\"REWARDED_AD_OPEN\",\"params\":{\"item_id\":\"Shop_MC\",\"content_type\":\"REWARD_AD_"
        "OPEN\"}}\n"
        "{\"name\":\"RATE\",\"params\":{\"item_id\":\"RatePop_in_L11\",\"content_type\":\"RATING_EVENT\"}}"
        "\n");
}

TEST(AnalyticsTest, AnUnnamedReleaseOrAMissingClientSendsNothing) {
    OutsideHost host;
    host.events.init();
    host.events.logNewReleaseEvent("");
    // Switched off after init has run, so support must be looked up again later and not remembered
    // from the start. The file is created by the first event sent; its absence covers both the
    // empty name and the unsupported client.
    host.analyticsClientObj.settings.supported = false;
    EXPECT_FALSE(host.events.supported());
    host.events.logLanguageEvent("english");
    EXPECT_FALSE(std::filesystem::exists(host.folder.path / "analytics.jsonl"));
}

} // namespace
} // namespace qv::svc
