/*
 * Runs JsonlAnalytics against a temporary folder and compares the two traces an event leaves: a
 * line in analytics.jsonl and a line in the activity log under "analytics". An event reaches the
 * file only after a successful init(); otherwise the log says why it was dropped. The remaining
 * tests cover escaping, the size limit and a folder that cannot be written.
 */
#include "runtime/clients/jsonl_analytics.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "runtime/events/activity_log.h"
#include "support/temp_folder.h"

namespace qv::rt {
namespace {

using test_support::TempFolder;

AnalyticsEvent levelStart(const std::string& level) {
    return AnalyticsEvent{"LEVEL_START",
                          {{analytics_key::LevelName, level}, {analytics_key::ContentType, "LEVEL_STARTED"}}};
}

// The activity log is one instance for the whole process, so it is emptied before each test;
// entries of an earlier one would otherwise turn up in take().
class JsonlAnalyticsTest : public ::testing::Test {
  protected:
    JsonlAnalyticsTest() { ActivityLog::instance().clear(); }
    TempFolder folder;
};

TEST_F(JsonlAnalyticsTest, EachEventIsOneLineOfTheFileAndOfTheLogWithItsParametersInOrder) {
    JsonlAnalytics a(folder.path);
    ASSERT_TRUE(a.init());
    a.logEvent(levelStart("80"));
    a.logEvent(AnalyticsEvent{
        "RATE", {{analytics_key::ItemId, "Setting"}, {analytics_key::ContentType, "RATING_EVENT"}}});
    EXPECT_EQ(
        folder.read("analytics.jsonl"),
        "{\"name\":\"LEVEL_START\",\"params\":{\"level_name\":\"80\",\"content_type\":\"LEVEL_STARTED\"}}\n"
        "{\"name\":\"RATE\",\"params\":{\"item_id\":\"Setting\",\"content_type\":\"RATING_EVENT\"}}\n");
    EXPECT_EQ(ActivityLog::instance().take("analytics"),
              (std::vector<std::string>{
                  "init", "event LEVEL_START {\"level_name\":\"80\",\"content_type\":\"LEVEL_STARTED\"}",
                  "event RATE {\"item_id\":\"Setting\",\"content_type\":\"RATING_EVENT\"}"}));
    struct stat s {};
    ASSERT_EQ(::stat((folder.path / "analytics.jsonl").c_str(), &s), 0);
    // The mask strips the file type bits. What remains must be 0600: the owner reads and writes,
    // nobody else does.
    EXPECT_EQ(s.st_mode & 0777, 0600u);

    // A later launch appends to what is there.
    JsonlAnalytics again(folder.path);
    again.init();
    again.logEvent(levelStart("1"));
    // The opening {"name":" is nine characters long, so a first match at 9 shows that the old
    // record still starts the file.
    EXPECT_EQ(folder.read("analytics.jsonl").find("LEVEL_START"), 9u);
    EXPECT_NE(folder.read("analytics.jsonl").rfind("\"level_name\":\"1\""), std::string::npos);
}

TEST_F(JsonlAnalyticsTest, AnyTextStaysOnItsOwnLineAsValidJson) {
    JsonlAnalytics a(folder.path);
    a.init();
    // A promoted game's name comes from a remote feed: quotes, a line feed and broken UTF-8.
    a.logEvent(AnalyticsEvent{"NEW_RELEASE", {{analytics_key::ItemId, "Q\"x\ny\xff"}}});
    // The quote and the line feed come out escaped, as a raw line feed would split the record in
    // two. The lone byte FF becomes the replacement character U+FFFD, which is EF BF BD in UTF-8.
    EXPECT_EQ(folder.read("analytics.jsonl"),
              "{\"name\":\"NEW_RELEASE\",\"params\":{\"item_id\":\"Q\\\"x\\ny\xEF\xBF\xBD\"}}\n");
}

TEST_F(JsonlAnalyticsTest, EventsBeforeInitAfterAFailedInitOrRefusedAreDropped) {
    JsonlAnalytics a(folder.path);
    a.logEvent(levelStart("1"));
    a.settings.initFails = true;
    EXPECT_FALSE(a.init());
    a.logEvent(levelStart("2"));
    // Fresh settings clear initFails, so this time init() succeeds and the refusal alone is what
    // drops the third event.
    a.settings = AnalyticsSettings{};
    a.settings.refuses = true;
    EXPECT_TRUE(a.init());
    a.logEvent(levelStart("3"));
    // Even the successful init() creates no file; that waits for an event that is accepted.
    EXPECT_FALSE(std::filesystem::exists(a.file()));
    EXPECT_EQ(ActivityLog::instance().take("analytics"),
              (std::vector<std::string>{"dropped LEVEL_START: not initialised", "init failed",
                                        "dropped LEVEL_START: not initialised", "init",
                                        "dropped LEVEL_START: service error"}));
}

TEST_F(JsonlAnalyticsTest, AFullFileMakesWayForANewOne) {
    std::string line = JsonlAnalytics::jsonLine(levelStart("7")) + "\n";
    // The limit is exactly two lines. Two events fill the file to the brim and still fit; the
    // third would exceed it, so the full file moves to analytics.jsonl.1 and the third line starts
    // a new one.
    JsonlAnalytics a(folder.path, line.size() * 2);
    a.init();
    for (int i = 0; i < 3; ++i)
        a.logEvent(levelStart("7"));
    EXPECT_EQ(folder.read("analytics.jsonl.1"), line + line);
    EXPECT_EQ(folder.read("analytics.jsonl"), line);
}

TEST_F(JsonlAnalyticsTest, AnUnwritableFolderLosesTheEventButNothingElse) {
    // Two levels of this path do not exist. The failed write has to end as a log line, since an
    // exception leaving logEvent() would fail the test.
    JsonlAnalytics a(folder.path / "missing" / "deeper");
    a.init();
    a.logEvent(levelStart("9"));
    auto log = ActivityLog::instance().take("analytics");
    EXPECT_EQ(log.back(), "dropped LEVEL_START: cannot write analytics.jsonl");
}

} // namespace
} // namespace qv::rt
