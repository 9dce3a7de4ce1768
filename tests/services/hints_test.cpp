/*
 * Exercises the paid removal hint: three coins buy it, and a key made of the level and the objects
 * left records that it is paid. deductHintPuzzleCoins() answers the booster's callback at once
 * when the key is paid or the coins suffice; otherwise it keeps the request and shows a panel that
 * leads to the shop, a video or a close. The tests follow a request along these ways and compare
 * callback answers, balance, paid keys and sselectedState.
 */
#include "services/hints.h"

#include <gtest/gtest.h>

#include "economy_host.h"

namespace qv::svc {
namespace {

using economy_test::EconomyHost;
using economy_test::Lines;

class HintsTest : public ::testing::Test {
  protected:
    // Records each answer as text, so an empty list means the callback was not called at all,
    // which differs from an answer of false. The lambda holds this and must not outlive the
    // fixture.
    std::function<void(bool)> booster() {
        return [this](bool granted) { answers.push_back(granted ? "true" : "false"); };
    }
    rt::ClipRef panel() { return host.hints.mcHintPuzzleContainer; }
    rt::ClipRef button(const char* name) { return host.at(panel(), std::string("mcHintPuzzle.") + name); }
    Lines paidKeys() {
        Lines out;
        for (const rt::Value& v : host.st.f.ZSarrShownHint.array()->dense)
            out.push_back(v.toString());
        return out;
    }
    EconomyHost host;
    state::ShellFields& f = host.st.f;
    Lines answers;
};

TEST_F(HintsTest, KeysJoinTheLevelAndTheObjectsLeft) {
    EXPECT_EQ(Hints::key(12, 3), "123");
    EXPECT_EQ(Hints::key(85, 4), "854");
    EXPECT_EQ(Hints::key(1, 3), "13");
    EXPECT_EQ(Hints::key(13, 3), "133");
}

// Traced from the starting 10 coins: key 123 costs three and leaves 7, the same key through
// reduceHint() costs nothing, and key 122 leaves 4.
TEST_F(HintsTest, WithThreeCoinsTheRemovalIsBoughtAtOnce) {
    host.loadLevel(12);
    host.take();
    host.hints.deductHintPuzzleCoins(booster(), 12, 3, 0);
    EXPECT_EQ(answers, Lines{"true"});
    EXPECT_EQ(f.totalCoins, 7);
    EXPECT_EQ(paidKeys(), Lines{"123"});
    EXPECT_FALSE(panel()->visible());
    EXPECT_EQ(host.take(), (Lines{"Timestoped", "TimeCalled"}));
    EXPECT_EQ(host.at(host.hud, "numtext.numtext1.txt")->text(), "-3");
    EXPECT_EQ(host.record("totalCoins").toInt(), 7);
    EXPECT_EQ(host.record("ZSarrShownHint").at(0).toString(), "123");
    // The same key again is free; two objects left is a new key.
    host.hints.reduceHint(booster(), 12, 3, 0);
    host.hints.deductHintPuzzleCoins(booster(), 12, 2, 0);
    EXPECT_EQ(answers, (Lines{"true", "true", "true"}));
    EXPECT_EQ(f.totalCoins, 4);
    EXPECT_EQ(paidKeys(), (Lines{"123", "122"}));
}

TEST_F(HintsTest, AKeyPaidBeforeCostsNothingAndRestartsTheCountdown) {
    host.loadLevel(12);
    f.ZSarrShownHint.array()->dense.push_back(rt::Value("123"));
    host.take();
    host.hints.deductHintPuzzleCoins(booster(), 12, 3, 0);
    EXPECT_EQ(answers, Lines{"true"});
    EXPECT_EQ(f.totalCoins, 10);
    EXPECT_EQ(paidKeys(), Lines{"123"});
    EXPECT_EQ(host.take(), (Lines{"Timestoped", "TimeCalled"}));
}

// Two coins are one short. Closing drops the request without calling the callback, not even with
// false, and the countdown resumes.
TEST_F(HintsTest, AShortBalanceKeepsThePanelAndItsCloseAnswersNothing) {
    host.loadLevel(12);
    f.totalCoins = 2;
    host.take();
    host.hints.deductHintPuzzleCoins(booster(), 12, 3, 0);
    EXPECT_TRUE(panel()->visible());
    EXPECT_EQ(panel()->currentFrame(), 2);
    EXPECT_EQ(host.take(), (Lines{"Timestoped"}));
    host.click(button("btnClose"));
    EXPECT_FALSE(panel()->visible());
    EXPECT_EQ(host.take(), (Lines{"TimeCalled"}));
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(f.totalCoins, 2);
    // A later video buys nothing for the abandoned request.
    host.shop.earnCoins(0);
    host.watchVideo();
    EXPECT_EQ(f.totalCoins, 5);
    EXPECT_TRUE(answers.empty());
}

// The video's three coins go to the waiting hint right away, 1 + 3 - 3 = 1, so the unchanged
// balance still comes with a paid key and an answer.
TEST_F(HintsTest, PayOpensTheShopAndTheVideoThereBuysTheRemoval) {
    host.loadLevel(12);
    f.totalCoins = 1;
    host.hints.deductHintPuzzleCoins(booster(), 12, 3, 0);
    host.click(button("btnConfirm"));
    EXPECT_FALSE(panel()->visible());
    EXPECT_EQ(f.sselectedState, CoinShop::kHintWaitsFromPanel);
    EXPECT_TRUE(host.shop.visible());
    EXPECT_EQ(f.selectedState, 1);
    host.watchVideo();
    EXPECT_EQ(answers, Lines{"true"});
    EXPECT_EQ(f.totalCoins, 1);
    EXPECT_EQ(paidKeys(), Lines{"123"});
    EXPECT_EQ(f.sselectedState, 0);
    EXPECT_FALSE(host.shop.visible());
}

TEST_F(HintsTest, ThePanelsVideoPaysTheHint) {
    host.loadLevel(12);
    f.totalCoins = 0;
    host.hints.deductHintPuzzleCoins(booster(), 12, 3, 0);
    host.click(button("adbtn"));
    EXPECT_EQ(f.claimstr, 104);
    EXPECT_EQ(host.take().back(), "video");
    host.doWatchVideoAction();
    // Reward and purchase are two steps here: the balance stays at 3 with kHintWaits set until the
    // clock moves, then the hint takes it to 0. Advancing the clock earlier would hide the middle
    // state.
    EXPECT_EQ(f.totalCoins, 3);
    EXPECT_FALSE(panel()->visible());
    EXPECT_EQ(f.sselectedState, CoinShop::kHintWaits);
    host.loopObj.advance(100);
    EXPECT_EQ(answers, Lines{"true"});
    EXPECT_EQ(f.totalCoins, 0);
}

// Leaving the level drops the request and clears sselectedState, so the later video only adds its
// coins, 1 + 3 = 4, and no key is recorded.
TEST_F(HintsTest, APendingHintDiesWithItsLevel) {
    host.loadLevel(12);
    f.totalCoins = 1;
    host.hints.deductHintPuzzleCoins(booster(), 12, 3, 0);
    host.click(button("btnConfirm"));
    host.leaveLevel();
    EXPECT_FALSE(host.hints.pending());
    EXPECT_EQ(f.sselectedState, 0);
    host.enterMap();
    host.watchVideo();
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(f.totalCoins, 4);
    EXPECT_TRUE(paidKeys().empty());
}

TEST_F(HintsTest, ARerunActsOnlyOnTheLevelThatAsked) {
    host.loadLevel(12);
    f.totalCoins = 1;
    host.hints.deductHintPuzzleCoins(booster(), 12, 3, 0);
    f.sselectedState = CoinShop::kHintWaitsFromPanel;
    host.loadLevel(13); // another level now plays, without the road that drops the request
    // Enough for the hint, so a short balance cannot be what stops the purchase.
    f.totalCoins = 5;
    host.hints.HintupdatePanel();
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(f.totalCoins, 5);
    EXPECT_FALSE(host.hints.pending());
    EXPECT_EQ(f.sselectedState, 0);
}

// NDEBUG picks the expectation: with it the starting 10 coins stay, without it balance and record
// both go to 0.
TEST_F(HintsTest, TheDebugResetEmptiesTheBalanceOnlyInDebugBuilds) {
    host.hints.reset_allhintfun();
#ifdef NDEBUG
    EXPECT_EQ(f.totalCoins, 10);
#else
    EXPECT_EQ(f.totalCoins, 0);
    EXPECT_EQ(host.record("totalCoins").toInt(), 0);
#endif
}

TEST_F(HintsTest, TheRatingLinkOpensTheStorePage) {
    f._urlStr = "https://store.test/app/quorvane";
    host.hints.rateusFun();
    EXPECT_EQ(host.linksObj.opened(), Lines{"https://store.test/app/quorvane"});
}

} // namespace
} // namespace qv::svc
