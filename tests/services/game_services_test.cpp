#include <gtest/gtest.h>

#include <algorithm>

#include "games_host.h"

namespace qv::games_test {
namespace {

bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool anyStartsWith(const std::vector<std::string>& lines, const std::string& prefix) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

class GameServicesTest : public ::testing::Test {
  protected:
    GamesHost h;
    svc::GameServices& games() { return *h.services; }
    state::ShellFields& f() { return h.st.f; }
};

TEST_F(GameServicesTest, FirstLaunchWaitsForThePlayerThenSignsInScoresAndStartsTheFirstCheck) {
    h.startUp(1);
    h.run(1000);
    auto log = h.take();
    EXPECT_TRUE(has(log, "initialised"));
    EXPECT_FALSE(anyStartsWith(log, "sign-in"));
    EXPECT_TRUE(f().isSignInFailed);

    f().LearderValue = 4;
    games().showLeaderBoard(); // signed out: the login popup instead of the board
    h.run(100);
    ASSERT_TRUE(h.shown("loginpopup"));
    h.tap("loginpopup.loginBtn");
    h.run(200);
    log = h.take();
    EXPECT_TRUE(has(log, "sign-in interactive"));
    EXPECT_TRUE(has(log, "submit score board-1 4"));
    EXPECT_FALSE(f().isSignInFailed);
    EXPECT_TRUE(f().isConnectedToGames);
    EXPECT_FALSE(h.shown("loginpopup"));
    EXPECT_TRUE(h.shown("RS_POP.signin_txt"));
    EXPECT_FALSE(h.shown("RS_POP.restore_txt"));
    // The first automatic check is stored as started at once.
    EXPECT_TRUE(f().CloudCheck1);
    EXPECT_TRUE(h.st.sharedobj3.get("CloudCheck1").toBoolean());
    EXPECT_TRUE(f().isAutoCheck);
    // The notice slides to y 170, stays, and slides out to y -200.
    h.run(600);
    EXPECT_DOUBLE_EQ(h.at("RS_POP")->y(), 170);
    h.run(1800 + 600);
    EXPECT_DOUBLE_EQ(h.at("RS_POP")->y(), -200);
}

TEST_F(GameServicesTest, LaterLaunchesSignInWithoutAPress) {
    h.games.setAccount(false);
    h.startUp(2);
    h.run(1000);
    auto log = h.take();
    // Never chosen an account: the silent attempt fails and nothing is shown.
    EXPECT_TRUE(has(log, "sign-in silent"));
    EXPECT_TRUE(has(log, "sign-in failed"));
    EXPECT_TRUE(f().isSignInFailed);
    EXPECT_FALSE(h.shown("RS_POP"));
}

TEST_F(GameServicesTest, AlreadySignedInAtStartShowsTheNoticeButSubmitsNothing) {
    h.games.setAccount(true);
    f().LoadAndSave = true;
    h.startUp(3);
    h.run(120);
    auto log = h.take();
    EXPECT_FALSE(anyStartsWith(log, "sign-in"));
    EXPECT_FALSE(anyStartsWith(log, "submit score"));
    EXPECT_FALSE(f().isSignInFailed);
    EXPECT_TRUE(f().isConnectedToGames);
    EXPECT_TRUE(h.shown("RS_POP.signin_txt"));
    EXPECT_TRUE(f().CloudCheck1);
    EXPECT_FALSE(f().LoadAndSave); // this path clears it for the first check
}

TEST_F(GameServicesTest, WhatCountsIsTheLaunchNumberWhenTheClientBecomesReady) {
    // A slow client on the first launch reports itself ready after the start-up chain has already
    // counted this launch: it then signs in as on a later launch.
    h.games.setAccount(true);
    h.games.script().initMs = 2500;
    h.startUp(1);
    h.run(2000);
    f().SessionNumber = 2; // frame 6, about 2000 ms after frame 4
    h.run(1000);
    EXPECT_TRUE(h.shown("RS_POP.signin_txt"));
    EXPECT_TRUE(f().isConnectedToGames);
}

TEST_F(GameServicesTest, AClientUnavailableAtStartIsInitialisedByTheFirstSignIn) {
    h.games.script().availabilityCode = rt::GamesAvailability::kUpdateRequired;
    h.startUp(2);
    h.run(1000);
    auto log = h.take();
    EXPECT_TRUE(has(log, "error dialog update required")); // the player can fix this one
    EXPECT_FALSE(anyStartsWith(log, "initialise"));

    // The player updated the runtime; the next sign-in finds it ready and initialises first.
    h.games.script().availabilityCode = rt::GamesAvailability::kSuccess;
    games().login();
    h.run(1000);
    log = h.take();
    auto init = std::find(log.begin(), log.end(), "initialised");
    auto signIn = std::find(log.begin(), log.end(), "sign-in interactive");
    ASSERT_NE(init, log.end());
    ASSERT_NE(signIn, log.end());
    EXPECT_LT(init, signIn);
    EXPECT_TRUE(has(log, "sign-in ok"));
    EXPECT_FALSE(f().isSignInFailed);
    // An initialisation made for a sign-in does not also sign in silently.
    EXPECT_FALSE(has(log, "sign-in silent"));
}

TEST_F(GameServicesTest, AnUnrecoverableRuntimeShowsNoDialog) {
    h.games.script().availabilityCode = rt::GamesAvailability::kInvalid;
    h.startUp(2);
    games().signIn();
    h.run(1000);
    auto log = h.take();
    EXPECT_FALSE(anyStartsWith(log, "error dialog"));
    EXPECT_FALSE(anyStartsWith(log, "sign-in"));
}

TEST_F(GameServicesTest, ARefusedSignInOnlyMarksTheFailure) {
    h.startUp(1);
    h.run(200);
    h.games.script().signInAccepts = false;
    games().signIn();
    h.run(500);
    EXPECT_TRUE(has(h.take(), "sign-in refused"));
    EXPECT_TRUE(f().isSignInFailed);
    EXPECT_FALSE(f().isConnectedToGames);
    EXPECT_FALSE(h.shown("RS_POP"));
    EXPECT_FALSE(f().CloudCheck1);
}

TEST_F(GameServicesTest, SigningOutSignsInAgainAQuarterSecondLater) {
    h.games.setAccount(true);
    f().CloudCheck1 = true;
    h.startUp(2);
    h.run(200);
    h.take();
    games().signout();
    h.run(150);
    auto log = h.take();
    EXPECT_TRUE(has(log, "sign-out ok"));
    EXPECT_TRUE(h.shown("RS_POP.signout_txt"));
    h.run(240);
    EXPECT_FALSE(anyStartsWith(h.take(), "sign-in"));
    h.run(20);
    EXPECT_TRUE(has(h.take(), "sign-in interactive"));
    EXPECT_TRUE(f().isConnectedToGames); // a sign-out does not clear it
}

TEST_F(GameServicesTest, TheSettingsPageFollowsTheSignIn) {
    auto page = rt::Clip::createEmpty("settingPanels");
    for (const char* n : {"gplayLogin", "ctxt7", "switchAcc1", "ctxt7a"}) {
        auto c = rt::Clip::createEmpty(n);
        c->setVisible(std::string(n) == "gplayLogin" || std::string(n) == "ctxt7");
        page->addChild(c);
    }
    auto holder = rt::Clip::createEmpty("SMmc1");
    holder->addChild(page);
    h.doc->addChild(holder);
    h.doc->gotoAndStop("settingpanel");
    h.startUp(1);
    h.run(200);
    games().login();
    h.run(500);
    EXPECT_FALSE(page->child("gplayLogin")->visible());
    EXPECT_FALSE(page->child("ctxt7")->visible());
    EXPECT_TRUE(page->child("switchAcc1")->visible());
    EXPECT_TRUE(page->child("ctxt7a")->visible());
}

TEST_F(GameServicesTest, TheLeaderboardCarriesTheCompletedLevelsOnlyWhileSignedIn) {
    h.startUp(1);
    h.run(200);
    f().LearderValue = 2; // what the completion of two levels counted
    games().scoreAfterCompletion();
    EXPECT_FALSE(anyStartsWith(h.take(), "submit score"));
    games().login();
    h.run(300);
    EXPECT_TRUE(has(h.take(), "submit score board-1 2")); // the next sign-in submits the count
    f().LearderValue = 3;
    games().scoreAfterCompletion();
    EXPECT_TRUE(has(h.take(), "submit score board-1 3"));

    games().showLeaderBoard();
    h.run(10);
    EXPECT_TRUE(has(h.take(), "show leaderboard board-1"));
    rt::ClipRef view = h.stage.root()->child("leaderboardView");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->child("score_txt")->text(), "3");
}

TEST_F(GameServicesTest, NeitherTheIdNorTheNameOfThePlayerIsLoggedOrTraced) {
    h.startUp(1);
    h.run(200);
    games().login();
    h.run(1000);
    EXPECT_TRUE(has(h.traces, "player profile loaded"));
    auto log = h.take();
    std::vector<std::string> all = log;
    all.insert(all.end(), h.traces.begin(), h.traces.end());
    for (const std::string& l : all) {
        EXPECT_EQ(l.find("g07341298016453"), std::string::npos) << l;
        EXPECT_EQ(l.find("Local Player"), std::string::npos) << l;
    }
}

TEST_F(GameServicesTest, WithoutAClientNothingHappens) {
    h.withClient = false;
    h.startUp(2);
    games().signIn();
    games().showLeaderBoard();
    h.run(500);
    EXPECT_TRUE(h.take().empty());
    EXPECT_TRUE(h.shown("loginpopup")); // the leaderboard button still offers the sign-in
}

} // namespace
} // namespace qv::games_test
