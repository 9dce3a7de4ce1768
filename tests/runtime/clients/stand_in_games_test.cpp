/*
 * Exercises StandInGames, which plays the part of an online games service: sign-in, saved games, a
 * leaderboard and the player's profile. Its answers arrive through callbacks once the loop is
 * advanced, so the tests make a call, advance 200 ms and then look at what the callback stored.
 * Accounts, snapshots and scores live in a folder on disk, which is how a second client in the
 * same test can act as the next launch. The script() settings force refusals and errors, and the
 * activity log records the calls.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/clients/stand_in_games.h"
#include "runtime/events/activity_log.h"
#include "support/temp_folder.h"

namespace qv::rt {
namespace {

using test_support::TempFolder;

std::vector<uint8_t> bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

// Clients made within one test share the folder and the loop, so what one stores the next one
// finds. The loop is moved by hand, and 200 ms is enough for an answer to arrive.
class StandInGamesTest : public ::testing::Test {
  protected:
    void SetUp() override { ActivityLog::instance().clear(); }

    // A client as the game starts it: initialised with saved games.
    std::unique_ptr<StandInGames> ready() {
        auto g = std::make_unique<StandInGames>(loop, dir.path / "games");
        g->initialise({true}, [] {});
        loop.advance(200);
        return g;
    }
    bool signIn(StandInGames& g, GamesClient::SignIn mode) {
        // Starts as false, so an answer that never comes counts as a refusal. The test of the
        // unavailable runtime relies on that.
        bool result = false;
        g.signIn(mode, [&](bool ok) { result = ok; });
        loop.advance(200);
        return result;
    }

    TempFolder dir;
    EventLoop loop{true};
};

TEST_F(StandInGamesTest, TheAccountLastsBetweenLaunchesAndSilentSignInNeedsOneChosenBefore) {
    {
        // Each block destroys its client before the next is made, so whatever the next one knows
        // about the account must have come from disk.
        auto g = ready();
        EXPECT_FALSE(g->isSignedIn());
        EXPECT_FALSE(signIn(*g, GamesClient::SignIn::Silent));
        EXPECT_TRUE(signIn(*g, GamesClient::SignIn::Interactive));
        EXPECT_TRUE(g->isSignedIn());
    }
    {
        auto g = ready();
        EXPECT_TRUE(g->isSignedIn()); // already signed in at initialisation
        bool out = false;
        g->signOut([&](bool ok) { out = ok; });
        loop.advance(200);
        EXPECT_TRUE(out);
        EXPECT_FALSE(g->isSignedIn());
        // Signing out does more than end the session: with no account remembered, a silent sign-in
        // has nothing to go by and fails.
        EXPECT_FALSE(signIn(*g, GamesClient::SignIn::Silent)); // the account was forgotten
    }
    auto g = ready();
    EXPECT_FALSE(g->isSignedIn());
    // No account is remembered at this point, so the interactive sign-in depends on the player's
    // choice, which the script now turns into a refusal.
    g->script().signInAccepts = false;
    EXPECT_FALSE(signIn(*g, GamesClient::SignIn::Interactive));
}

TEST_F(StandInGamesTest, NothingIsStoredUntilThereIsSomethingToKeep) {
    auto g = ready();
    g->submitScore("board", 3); // signed out: the service takes nothing
    // The folder itself must not exist either: initialising does not create it, and neither does a
    // score sent while signed out.
    EXPECT_FALSE(std::filesystem::exists(dir.path / "games"));
}

TEST_F(StandInGamesTest, AnUnavailableRuntimeNeverBecomesReady) {
    StandInGames g(loop, dir.path / "games");
    g.script().availabilityCode = GamesAvailability::kServiceMissing;
    EXPECT_FALSE(g.availability().ok());
    EXPECT_TRUE(g.isUserResolvableError(GamesAvailability::kServiceMissing));
    EXPECT_FALSE(g.isUserResolvableError(GamesAvailability::kInvalid));
    // This flag hides the fixture's ready(), which would not fit anyway: it expects initialisation
    // to be answered.
    bool ready = false;
    g.initialise({true}, [&] { ready = true; });
    // Far longer than the 200 ms in which an available service answers, so the callback is not
    // merely late.
    loop.advance(5000);
    EXPECT_FALSE(ready);
    EXPECT_FALSE(g.initialised());
    EXPECT_FALSE(signIn(g, GamesClient::SignIn::Interactive));
}

TEST_F(StandInGamesTest, SnapshotsAreCreatedSavedListedAndOpened) {
    auto g = ready();
    ASSERT_TRUE(signIn(*g, GamesClient::SignIn::Interactive));
    SnapshotList list;
    g->listSnapshots(true, [&](SnapshotList l) { list = std::move(l); });
    loop.advance(200);
    ASSERT_TRUE(list.ok);
    EXPECT_TRUE(list.entries.empty());

    SnapshotCreate made;
    g->createSnapshot("save-1", [&](SnapshotCreate c) { made = std::move(c); });
    loop.advance(200);
    ASSERT_TRUE(made.ok);
    // Set to Error first, so that Ok can only have come from the callback.
    SnapshotSave saved = SnapshotSave::Error;
    g->saveSnapshot("save-1", std::string("My save"), bytes("{\"a\":1}"), [&](SnapshotSave s) { saved = s; });
    loop.advance(200);
    EXPECT_EQ(saved, SnapshotSave::Ok);
    // A save without a description keeps the one before.
    g->saveSnapshot("save-1", std::nullopt, bytes("{\"a\":2}"), [&](SnapshotSave s) { saved = s; });
    loop.advance(200);

    // Listing and opening are both asked before the loop moves; the two answers arrive within the
    // same 200 ms.
    g->listSnapshots(true, [&](SnapshotList l) { list = std::move(l); });
    SnapshotOpen opened;
    g->openSnapshot("save-1", [&](SnapshotOpen o) { opened = std::move(o); });
    loop.advance(200);
    ASSERT_EQ(list.entries.size(), 1u);
    EXPECT_EQ(list.entries[0].name, "save-1");
    EXPECT_EQ(list.entries[0].description, "My save");
    ASSERT_EQ(opened.status, SnapshotOpen::Status::Ok);
    ASSERT_EQ(opened.snapshots.size(), 1u);
    // The second save replaced the content, although it left the description alone.
    EXPECT_EQ(opened.snapshots[0].content, bytes("{\"a\":2}"));

    g->openSnapshot("other", [&](SnapshotOpen o) { opened = std::move(o); });
    loop.advance(200);
    EXPECT_EQ(opened.status, SnapshotOpen::Status::NotFound);
    // The forced error takes precedence over a snapshot that does exist, and it is told apart from
    // NotFound.
    g->script().openError = true;
    g->openSnapshot("save-1", [&](SnapshotOpen o) { opened = std::move(o); });
    loop.advance(200);
    EXPECT_EQ(opened.status, SnapshotOpen::Status::Error);
}

TEST_F(StandInGamesTest, ANameTheServiceWouldRefuseNeverReachesTheDisk) {
    auto g = ready();
    ASSERT_TRUE(signIn(*g, GamesClient::SignIn::Interactive));
    // One name for each kind of refusal: climbing out of the folder, a path separator, nothing at
    // all, and 101 characters, which is too long.
    for (const std::string& name :
         {std::string("../escape"), std::string("a/b"), std::string(""), std::string(101, 'x')}) {
        EXPECT_FALSE(StandInGames::validName(name)) << name;
        EXPECT_FALSE(g->putSnapshot(name, bytes("x")));
        // Starts as ok, so the false expected below proves that the callback ran and refused the
        // name.
        SnapshotCreate made{true, {}};
        g->createSnapshot(name, [&](SnapshotCreate c) { made = std::move(c); });
        loop.advance(200);
        EXPECT_FALSE(made.ok) << name;
    }
    // Joined to the games folder, "../escape" would have landed here, one level up.
    EXPECT_FALSE(std::filesystem::exists(dir.path / "escape.data"));
    // The name is valid, so it is the single byte above the maximum that gets this refused.
    EXPECT_FALSE(g->putSnapshot("big", std::vector<uint8_t>(StandInGames::kMaxSnapshotBytes + 1, 'a')));
}

TEST_F(StandInGamesTest, AConflictShowsBothVersionsUntilOneIsChosen) {
    auto g = ready();
    ASSERT_TRUE(signIn(*g, GamesClient::SignIn::Interactive));
    ASSERT_TRUE(g->putSnapshot("s", bytes("server")));
    // Adds a second version beside the stored one. Opening then gives Conflict with both, the
    // stored version first and the other second.
    ASSERT_TRUE(g->putConflict("s", bytes("other")));
    SnapshotOpen opened;
    g->openSnapshot("s", [&](SnapshotOpen o) { opened = std::move(o); });
    loop.advance(200);
    ASSERT_EQ(opened.status, SnapshotOpen::Status::Conflict);
    ASSERT_EQ(opened.snapshots.size(), 2u);
    EXPECT_EQ(opened.snapshots[0].content, bytes("server"));
    EXPECT_EQ(opened.snapshots[1].content, bytes("other"));

    SnapshotOpen resolved;
    // The player's choice is made by handing back one of the two versions. Taking the second shows
    // that the stored one does not win by default.
    g->resolveConflict("s", opened.snapshots[1], [&](SnapshotOpen o) { resolved = std::move(o); });
    loop.advance(200);
    EXPECT_EQ(resolved.status, SnapshotOpen::Status::Ok);
    // The conflict must be gone for good: opening again gives Ok with the chosen content.
    g->openSnapshot("s", [&](SnapshotOpen o) { opened = std::move(o); });
    loop.advance(200);
    ASSERT_EQ(opened.status, SnapshotOpen::Status::Ok);
    EXPECT_EQ(opened.snapshots[0].content, bytes("other"));
}

TEST_F(StandInGamesTest, SignedOutTheCloudAnswersNothing) {
    auto g = ready();
    // Putting a snapshot works without signing in, so there is something in place that the calls
    // below could wrongly hand out.
    ASSERT_TRUE(g->putSnapshot("s", bytes("x")));
    // The list and the save result start as successes, so the failures expected below must come
    // from the callbacks.
    SnapshotList list{true, {}};
    SnapshotOpen opened;
    SnapshotSave saved = SnapshotSave::Ok;
    g->listSnapshots(true, [&](SnapshotList l) { list = std::move(l); });
    g->openSnapshot("s", [&](SnapshotOpen o) { opened = std::move(o); });
    g->saveSnapshot("s", std::nullopt, bytes("y"), [&](SnapshotSave s) { saved = s; });
    loop.advance(200);
    EXPECT_FALSE(list.ok);
    // Failed and not NotFound: being signed out says nothing about whether the snapshot exists.
    EXPECT_EQ(opened.status, SnapshotOpen::Status::Failed);
    EXPECT_EQ(saved, SnapshotSave::Error);
}

TEST_F(StandInGamesTest, TheLeaderboardKeepsTheBestScoreAndThePlayerStaysOutOfTheLog) {
    auto g = ready();
    ASSERT_TRUE(signIn(*g, GamesClient::SignIn::Interactive));
    g->submitScore("board", 5);
    // The lower score comes second, so a store that simply kept the latest would end with 3.
    g->submitScore("board", 3);
    std::optional<PlayerProfile> player;
    g->loadPlayer([&](std::optional<PlayerProfile> p) { player = std::move(p); });
    loop.advance(200);
    ASSERT_TRUE(player);
    // An empty text is found in any line at position 0, so an empty id would make the log check
    // below fail for the wrong reason.
    EXPECT_FALSE(player->id.empty());
    std::string scores = dir.read("games/leaderboard.json");
    // The match expects compact JSON, with no space after the colon.
    EXPECT_NE(scores.find("\"board\":5"), std::string::npos) << scores;
    for (const std::string& line : ActivityLog::instance().take("games")) {
        EXPECT_EQ(line.find(player->id), std::string::npos) << line;
        EXPECT_EQ(line.find(player->displayName), std::string::npos) << line;
    }
}

TEST_F(StandInGamesTest, EveryCallAndAnswerIsLoggedInStableLines) {
    auto g = ready();
    signIn(*g, GamesClient::SignIn::Interactive);
    g->submitScore("board", 2);
    g->showLeaderboard("board", [] {});
    loop.advance(200);
    // The order matters as much as the words: a request is logged when it is made, its outcome
    // when the loop delivers it. The score has a request line only.
    std::vector<std::string> want = {"initialise with saved games",
                                     "initialised",
                                     "sign-in interactive",
                                     "account chooser",
                                     "sign-in ok",
                                     "submit score board 2",
                                     "show leaderboard board",
                                     "leaderboard closed"};
    EXPECT_EQ(ActivityLog::instance().take("games"), want);
}

} // namespace
} // namespace qv::rt
