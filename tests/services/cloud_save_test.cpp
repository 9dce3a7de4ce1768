/*
 * Runs CloudSave against a scripted games service, from the automatic first check through
 * background saves to the manual check with its popup. A check lists the snapshots, opens or
 * creates one and compares its level count with this device's; then it uploads, adopts the cloud
 * record or asks the player. The flags read by idle() keep two checks from overlapping, so each
 * way a check can end has to clear them. Tests set up local progress and the cloud first, then
 * sign in, then run the clock and read the log.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "games_host.h"
#include "runtime/text/json_reader.h"

namespace qv::games_test {
namespace {

// Matches by prefix, so "save " counts an upload with or without a description as well as its
// result line. A count of 0 therefore means that no upload was even started.
int count(const std::vector<std::string>& lines, const std::string& prefix) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The defaults differ from what local() sets: 30 coins here against 10 there, so the coin total
// shows which record is in force. broken is the number of lost hearts, not of those left.
std::string cloudRecord(int levels, int coins = 30, int broken = 2) {
    return R"({"tcoin":)" + std::to_string(coins) + R"(,"totalCoins":)" + std::to_string(coins) +
           R"(,"LearderValue":)" + std::to_string(levels) + R"(,"LeaderVal_Heaven":)" +
           std::to_string(levels) + R"(,"LeaderVal_Hell":0,"LifeFill_Count":)" + std::to_string(broken) + "}";
}

class CloudSaveTest : public ::testing::Test {
  protected:
    GamesHost h;
    svc::CloudSave& cloud() { return h.services->cloud; }
    state::ShellFields& f() { return h.st.f; }

    // This device: `levels` completed, 10 coins, a valid record.
    void local(int levels) {
        f().LearderValue = f().LeaderVal_Heaven = levels;
        f().totalCoins = 10;
        for (const char* k : {"LearderValue", "LeaderVal_Heaven", "totalCoins"})
            h.st.persist(k);
        // tcoin is what makes a record valid, so it is written to the stored record itself along
        // with the persisted fields.
        h.st.sharedobj3.set("tcoin", 10);
    }
    // A later launch, signed in from the last one; the first check already made unless `firstCheck`.
    void signedIn(bool firstCheck = false) {
        h.games.setAccount(true);
        f().CloudCheck1 = !firstCheck;
        h.startUp(2);
        h.run(150);
        h.take();
    }
    // True when none of the flags that could hold back the next check is left set.
    bool idle() { return !f().isLoading && !f().isSaving && !f().isAutoCheck && !f().LoadAndSave; }
    // A missing clip gives "(none)", so a comparison fails with a readable message instead of
    // reading through a null pointer.
    std::string text(const std::string& path) { return h.at(path) ? h.at(path)->text() : "(none)"; }
};

// --- the first automatic check

struct FirstCase {
    const char* name;
    int cloudLevels; // -1: no snapshot on the server
    int localLevels;
    bool adopted;
};

// GoogleTest finds this overload by the type of the parameter and prints the case's name in a
// failure message instead of the raw bytes.
void PrintTo(const FirstCase& c, std::ostream* os) {
    *os << c.name;
}

// Combines the fixture with the parameter interface, as GoogleTest requires when a TEST_P needs an
// existing fixture.
class FirstCheck : public CloudSaveTest, public ::testing::WithParamInterface<FirstCase> {};

TEST_P(FirstCheck, UploadsUnlessTheCloudIsAhead) {
    const FirstCase& c = GetParam();
    local(c.localLevels);
    // With -1 nothing is put on the server, so the check has to create the snapshot itself.
    if (c.cloudLevels >= 0) h.putCloud(cloudRecord(c.cloudLevels));
    signedIn(true);
    h.run(1500);
    auto log = h.take();
    EXPECT_TRUE(idle());
    EXPECT_TRUE(f().CloudCheck1);
    EXPECT_FALSE(h.shown("SYNC_POP")); // the first check never asks
    if (c.adopted) {
        EXPECT_EQ(count(log, "save "), 0);
        EXPECT_EQ(f().totalCoins, 30);
        EXPECT_EQ(f().LearderValue, c.cloudLevels);
        // Adopting changes the stored record as well as the fields in memory; otherwise the old
        // coins would be back at the next launch.
        EXPECT_EQ(h.st.sharedobj3.get("tcoin").toInt(), 30);
        EXPECT_FALSE(h.shown("RS_POP.restore_txt")); // silently
    } else {
        EXPECT_TRUE(has(log, "save duzizaviDaveFile \"Saved game of Duzizavid\""));
        EXPECT_EQ(f().totalCoins, 10);
        auto up = rt::readJson(h.cloudText());
        ASSERT_TRUE(up.ok()) << h.cloudText();
        EXPECT_EQ(up.value.get("LearderValue").toInt(), c.localLevels);
    }
}

// The cloud wins only when it is strictly ahead: 5 levels against 3 are adopted, 3 against 3 are
// uploaded over. The last argument turns the case names into test names, which GoogleTest requires
// to be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Cases, FirstCheck,
                         ::testing::Values(FirstCase{"CloudBehind", 2, 3, false},
                                           FirstCase{"Equal", 3, 3, false},
                                           FirstCase{"CloudAhead", 5, 3, true},
                                           FirstCase{"NoSnapshot", -1, 3, false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(CloudSaveTest, ANewSnapshotIsUploadedAtOnceAndAgainWithItsDescription) {
    local(1);
    signedIn(true);
    // When each call went out, to the nearest 10 ms.
    std::vector<std::pair<int, std::string>> calls;
    // Runs in steps of 10 ms and stamps each line with the start of its step. Both uploads are
    // measured on this grid, which makes the exact difference of 200 ms below comparable.
    for (int t = 0; t < 1500; t += 10) {
        h.run(10);
        for (auto& l : h.take())
            calls.emplace_back(t, l);
    }
    // Gives the time of the first identical line, or -1 if there is none. The assertion on created
    // stops the test in that case, before two missing lines could compare as equal.
    auto when = [&](const std::string& line) {
        for (auto& [t, l] : calls)
            if (l == line) return t;
        return -1;
    };
    int created = when("create duzizaviDaveFile ok");
    ASSERT_GE(created, 0);
    EXPECT_EQ(when("save duzizaviDaveFile"), created); // at once, without a description
    EXPECT_EQ(when("save duzizaviDaveFile \"Saved game of Duzizavid\""), created + 200);
    EXPECT_TRUE(idle());
    // The record as JSON text: no byte-order mark, no length in front.
    std::string t = h.cloudText();
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.front(), '{');
}

TEST_F(CloudSaveTest, TheFirstCheckWaitsForTheNetworkAtMostThreeSeconds) {
    local(1);
    // Nine levels against one would be adopted if the check ran, so the 10 coins at the end prove
    // that it did not.
    h.putCloud(cloudRecord(9));
    h.webObj.answer(h.cfg.probeAddress, rt::ScriptedReply::never());
    signedIn(true);
    // signedIn has already used 150 ms, so the flag is read 3050 ms after startUp returns and is
    // still set; the two runs that follow carry the clock well past the limit.
    h.run(2900);
    EXPECT_TRUE(f().isAutoCheck);
    h.run(200);
    h.run(2000);
    EXPECT_EQ(count(h.take(), "list snapshots"), 0);
    EXPECT_FALSE(f().isAutoCheck);
    EXPECT_TRUE(f().CloudCheck1); // skipped for good
    EXPECT_EQ(f().totalCoins, 10);
}

// --- what the cloud record may carry

class BadCloudRecord : public CloudSaveTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BadCloudRecord, IsNeverAdopted) {
    local(1);
    // Most of these claim 99 levels against the local 1. If the number were believed the cloud
    // would be adopted, so the upload shows that the record was thrown out before the comparison.
    h.putCloud(GetParam());
    signedIn(true);
    h.run(1500);
    EXPECT_TRUE(has(h.take(), "save duzizaviDaveFile \"Saved game of Duzizavid\""));
    EXPECT_EQ(f().totalCoins, 10);
    EXPECT_EQ(f().LearderValue, 1);
    EXPECT_EQ(f().CloudLevelCount, 0);
    EXPECT_TRUE(idle());
}

INSTANTIATE_TEST_SUITE_P(Cases, BadCloudRecord,
                         ::testing::Values(R"({"LearderValue":99,"totalCoins":999})",
                                           R"({"tcoin":null,"LearderValue":99})",
                                           R"({"tcoin":"lots","LearderValue":99})", R"([1,2,3])",
                                           "not json at all", ""));

TEST_F(CloudSaveTest, EachOpenedRecordCountsFromZero) {
    local(1);
    h.putCloud(cloudRecord(0, 30));
    signedIn();
    cloud().AutoSave();
    h.run(1000);
    EXPECT_EQ(f().CloudCoinCount, 30);
    // Put in again because the first save has replaced the cloud record with this device's. It is
    // valid but has no totalCoins, so a count left over from the earlier record would show.
    h.putCloud(R"({"tcoin":1,"LearderValue":0})");
    cloud().AutoSave();
    h.run(1000);
    EXPECT_EQ(f().CloudCoinCount, 0); // not the 30 of the record before
}

// --- the background save

TEST_F(CloudSaveTest, ABackgroundSaveThatFindsTheCloudAheadAsksAndDoesNotUpload) {
    local(3);
    // No broken hearts here and two in the cloud: out of five hearts the popup shows 5 for this
    // device and 3 for the cloud.
    f().LifeFill_Count = 0;
    h.putCloud(cloudRecord(4, 30, 2));
    signedIn();
    cloud().AutoSave();
    EXPECT_TRUE(f().LoadAndSave);
    h.run(1000);
    auto log = h.take();
    EXPECT_EQ(count(log, "save "), 0);
    EXPECT_TRUE(h.shown("SYNC_POP"));
    // Frame 2 is the form for a background save that found the cloud ahead; the manual check shows
    // frame 1.
    EXPECT_EQ(h.at("SYNC_POP.cloud_alert")->currentFrame(), 2);
    EXPECT_EQ(text("SYNC_POP.lvl_count"), "4");
    EXPECT_EQ(text("SYNC_POP.lvl_count_local"), "3");
    EXPECT_EQ(text("SYNC_POP.coin_count"), ":30");
    EXPECT_EQ(text("SYNC_POP.coin_count_local"), ":10");
    EXPECT_EQ(text("SYNC_POP.life_count"), ":3"); // hearts left, not broken
    EXPECT_EQ(text("SYNC_POP.life_count_local"), ":5");
    EXPECT_TRUE(idle());
}

TEST_F(CloudSaveTest, ASecondBackgroundSaveWhileOneRunsStartsNothing) {
    local(3);
    h.putCloud(cloudRecord(3));
    signedIn();
    cloud().AutoSave();
    // 20 ms is too short for the first save's listing to be answered, so the second call arrives
    // while the first is still busy.
    h.run(20);
    cloud().AutoSave(); // leaving the level while the completion's save runs
    h.run(1000);
    auto log = h.take();
    EXPECT_EQ(count(log, "list snapshots"), 1);
    EXPECT_EQ(count(log, "save duzizaviDaveFile \"Saved game of Duzizavid\""), 1);
    EXPECT_TRUE(idle());
}

TEST_F(CloudSaveTest, TheIndicatorShowsForTheWholeUploadWithOneSafetyTimeOut) {
    local(3);
    h.putCloud(cloudRecord(3));
    signedIn();
    // Set after signedIn, so the start-up keeps its normal speed and only this save is slow.
    h.games.script().latencyMs = 4000;
    cloud().AutoSave(); // indicator at 0; listing 4000, opening 8000, upload 8000 to 12000
    h.run(600);
    EXPECT_DOUBLE_EQ(h.at("saveMc")->x(), 1120);
    EXPECT_TRUE(h.at("saveMc.mc")->playing());
    // Now at 10000 ms. The time-out set at the start would have fired at 9000; the one set with
    // the upload at 8000 would not fire before 17000.
    h.run(9400); // past the first safety time-out, which the upload's own replaced
    EXPECT_DOUBLE_EQ(h.at("saveMc")->x(), 1120);
    // The upload ends at 12000, and the extra 600 ms give the indicator time to slide back to its
    // resting place.
    h.run(2000 + 600);
    EXPECT_DOUBLE_EQ(h.at("saveMc")->x(), 1346.25);
    EXPECT_EQ(h.at("saveMc.mc")->currentFrame(), 1);
    EXPECT_TRUE(idle());
}

TEST_F(CloudSaveTest, AnUploadThatNeverEndsGivesTheIndicatorBackAfterNineSeconds) {
    local(3);
    h.putCloud(cloudRecord(3));
    signedIn();
    cloud().AutoSave();
    h.run(200);
    // Changed between the opening and the upload: the calls before it are answered normally and
    // only the upload hangs.
    h.games.script().latencyMs = 60000;
    h.run(200); // the upload started at 300 and will not answer soon
    // This ends at 9400 ms, just past the 9300 at which the time-out of an upload begun at 300
    // runs out. Only the indicator is checked, since the upload itself is still unanswered.
    h.run(9000);
    EXPECT_DOUBLE_EQ(h.at("saveMc")->x(), 1346.25);
    EXPECT_FALSE(h.at("saveMc.mc")->playing());
}

// --- the manual check and the sync popup

TEST_F(CloudSaveTest, TheManualCheckAlwaysAsks) {
    local(3);
    // The cloud is behind, a case that a background save would settle by uploading. The manual
    // check must still leave the decision to the player.
    h.putCloud(cloudRecord(1));
    signedIn();
    cloud().CheckSnapShots();
    EXPECT_TRUE(h.shown("RT_POP"));
    // While the check runs there is no way to close the form; the close button and txt2 belong to
    // its failed state.
    EXPECT_FALSE(h.shown("RT_POP.btnClose"));
    EXPECT_TRUE(h.shown("RT_POP.txt1"));
    EXPECT_FALSE(h.shown("RT_POP.txt2"));
    EXPECT_TRUE(h.at("RT_POP.pros")->playing());
    h.run(1000);
    EXPECT_FALSE(h.shown("RT_POP"));
    EXPECT_TRUE(h.shown("SYNC_POP"));
    EXPECT_FALSE(h.shown("SYNC_POP.alert"));
    EXPECT_EQ(h.at("SYNC_POP.cloud_alert")->currentFrame(), 1);
    EXPECT_EQ(count(h.take(), "save "), 0);
    EXPECT_TRUE(idle());
}

TEST_F(CloudSaveTest, SignedOutTheManualCheckOffersTheSignIn) {
    // No account is set, so the check must stop before it reaches the service and no listing may
    // appear in the log.
    h.startUp(1);
    h.run(200);
    cloud().CheckSnapShots();
    h.run(500);
    EXPECT_TRUE(h.shown("loginpopup"));
    EXPECT_FALSE(h.shown("RT_POP"));
    EXPECT_EQ(count(h.take(), "list snapshots"), 0);
}

TEST_F(CloudSaveTest, TakingTheCloudSaveReplacesThisDevicesProgress) {
    local(3);
    h.putCloud(cloudRecord(5, 30, 1));
    signedIn();
    cloud().CheckSnapShots();
    h.run(1000);
    // This tap only records the choice and asks for confirmation. Progress is replaced on yes, and
    // no sets CloudOrLocal back to 0 so that either side can be chosen again.
    h.tap("SYNC_POP.LoadcloudSave");
    EXPECT_TRUE(h.shown("SYNC_POP.alert"));
    EXPECT_EQ(f().CloudOrLocal, 2);
    EXPECT_EQ(h.at("SYNC_POP.alert.sure_txt")->currentFrame(), 2);
    h.tap("SYNC_POP.alert.no"); // changed their mind: the choice stays open
    EXPECT_EQ(f().CloudOrLocal, 0);
    EXPECT_TRUE(h.shown("SYNC_POP"));
    EXPECT_FALSE(h.shown("SYNC_POP.alert"));

    h.tap("SYNC_POP.LoadcloudSave");
    h.tap("SYNC_POP.alert.yes");
    EXPECT_FALSE(h.shown("SYNC_POP"));
    EXPECT_EQ(f().CloudOrLocal, 0);
    EXPECT_EQ(f().totalCoins, 30);
    EXPECT_EQ(f().LearderValue, 5);
    EXPECT_EQ(f().LifeFill_Count, 1);
    EXPECT_TRUE(h.shown("RS_POP.restore_txt"));
    h.run(600);
    EXPECT_DOUBLE_EQ(h.at("RS_POP")->y(), 180);
    // The cloud already holds what was adopted, so nothing is sent back.
    EXPECT_EQ(count(h.take(), "save "), 0);
    // The handlers went with the choice.
    h.tap("SYNC_POP.LoadlocalSave");
    EXPECT_EQ(f().CloudOrLocal, 0);
}

TEST_F(CloudSaveTest, KeepingThisDeviceUploadsIt) {
    local(3);
    h.putCloud(cloudRecord(5));
    signedIn();
    cloud().CheckSnapShots();
    h.run(1000);
    h.tap("SYNC_POP.LoadlocalSave");
    EXPECT_EQ(h.at("SYNC_POP.alert.sure_txt")->currentFrame(), 1);
    h.tap("SYNC_POP.alert.yes");
    h.run(1000);
    EXPECT_TRUE(has(h.take(), "save duzizaviDaveFile ok"));
    // The cloud was ahead with 5 levels and now holds 3: a confirmed choice overrides the
    // comparison.
    EXPECT_EQ(rt::readJson(h.cloudText()).value.get("LearderValue").toInt(), 3);
    EXPECT_EQ(f().totalCoins, 10);
    EXPECT_TRUE(idle());
}

TEST_F(CloudSaveTest, ACloudWithoutARecordNeverReplacesThisDevice) {
    local(3);
    // Without tcoin this is no record, so the popup shows 0 levels instead of 50, and choosing it
    // leaves both the fields and the stored coins untouched.
    h.putCloud(R"({"LearderValue":50,"totalCoins":500})");
    signedIn();
    cloud().CheckSnapShots();
    h.run(1000);
    EXPECT_EQ(text("SYNC_POP.lvl_count"), "0");
    h.tap("SYNC_POP.LoadcloudSave");
    h.tap("SYNC_POP.alert.yes");
    EXPECT_EQ(f().totalCoins, 10);
    EXPECT_EQ(h.st.sharedobj3.get("tcoin").toInt(), 10);
    EXPECT_FALSE(h.shown("RS_POP.restore_txt"));
}

// --- every way a check can end leaves nothing blocking the next

struct FailCase {
    const char* name;
    // Run after signedIn, so the fault hits the check under test and not the start-up.
    std::function<void(GamesHost&)> setUp;
    // False for the two faults of the upload: by then the check has ended with the popup and the
    // player has chosen, so the failure form does not come up.
    bool failureForm; // a manual check that ends this way says so
};

void PrintTo(const FailCase& c, std::ostream* os) {
    *os << c.name;
}

class FailedCheck : public CloudSaveTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(FailedCheck, ClearsTheFlagsAndShowsTheClosableFailure) {
    local(3);
    h.putCloud(cloudRecord(1));
    signedIn();
    GetParam().setUp(h);
    cloud().CheckSnapShots();
    h.run(1000);
    // Only an upload that fails gets this far. Keeping this device's progress is what starts that
    // upload.
    if (h.shown("SYNC_POP")) { // the ends that come after a choice
        h.tap("SYNC_POP.LoadlocalSave");
        h.tap("SYNC_POP.alert.yes");
        h.run(1000);
    }
    EXPECT_TRUE(idle());
    EXPECT_DOUBLE_EQ(h.at("saveMc")->x(), 1346.25);
    if (GetParam().failureForm) {
        EXPECT_TRUE(h.shown("RT_POP"));
        EXPECT_TRUE(h.shown("RT_POP.btnClose"));
        EXPECT_FALSE(h.shown("RT_POP.txt1"));
        EXPECT_TRUE(h.shown("RT_POP.txt2"));
        EXPECT_FALSE(h.at("RT_POP.pros")->playing());
        h.tap("RT_POP.btnClose");
        EXPECT_FALSE(h.shown("RT_POP"));
    }
    // And a background save goes through again.
    h.take();
    // Puts the service back to normal answers. A listing can then start only if the failed check
    // left no flag behind.
    h.games.script() = {};
    cloud().AutoSave();
    h.run(1000);
    EXPECT_EQ(count(h.take(), "list snapshots"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedCheck,
    ::testing::Values(FailCase{"ListingFails", [](GamesHost& g) { g.games.script().listFails = true; }, true},
                      FailCase{"Unreadable", [](GamesHost& g) { g.games.script().openError = true; }, true},
                      FailCase{"OpenConflict",
                               [](GamesHost& g) {
                                   std::string t = cloudRecord(9);
                                   g.games.putConflict("duzizaviDaveFile", {t.begin(), t.end()});
                               },
                               true},
                      FailCase{"CreateFails",
                               [](GamesHost& g) {
                                   // With the snapshot gone the check turns to creating one, which
                                   // is the step set to fail.
                                   g.games.removeSnapshot("duzizaviDaveFile");
                                   g.games.script().createFails = true;
                               },
                               true},
                      FailCase{"SaveError",
                               [](GamesHost& g) { g.games.script().saveResult = rt::SnapshotSave::Error; },
                               false},
                      FailCase{"SaveConflict",
                               [](GamesHost& g) { g.games.script().saveResult = rt::SnapshotSave::Conflict; },
                               false}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(CloudSaveTest, AManualCheckDuringAnUploadSaysItCannotRunAndLeavesTheUploadAlone) {
    local(3);
    h.putCloud(cloudRecord(3));
    signedIn();
    cloud().AutoSave();
    h.run(350); // listing and opening done, the upload under way
    // An assertion, because without an upload under way the rest of the test would prove nothing.
    ASSERT_TRUE(f().isSaving);
    cloud().CheckSnapShots();
    EXPECT_TRUE(h.shown("RT_POP.btnClose"));
    EXPECT_TRUE(h.shown("RT_POP.txt2"));
    EXPECT_TRUE(f().isSaving);
    h.run(1000);
    auto log = h.take();
    // The single listing is the background save's: the manual check was turned away before it
    // asked the service for anything.
    EXPECT_EQ(count(log, "list snapshots"), 1);
    EXPECT_TRUE(has(log, "save duzizaviDaveFile ok"));
    EXPECT_TRUE(idle());
}

TEST_F(CloudSaveTest, ABackgroundSaveWaitsNotForAManualCheckButIsDropped) {
    local(3);
    h.putCloud(cloudRecord(5));
    signedIn();
    cloud().CheckSnapShots();
    h.run(50);
    cloud().AutoSave(); // the manual check's listing is under way
    // Dropped at once and not queued: the flag is never left set, and no second listing follows
    // when the manual check is done.
    EXPECT_FALSE(f().LoadAndSave);
    h.run(1000);
    EXPECT_EQ(count(h.take(), "list snapshots"), 1);
    EXPECT_EQ(h.at("SYNC_POP.cloud_alert")->currentFrame(), 1); // still the manual check's question
}

} // namespace
} // namespace qv::games_test
