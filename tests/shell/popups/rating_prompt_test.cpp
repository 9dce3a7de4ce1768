/*
 * Follows the rating prompt from a completed level through its panels: the feedback panel leads
 * either to the rate panel and the store page or to the contact page. The tests call RateStrategy
 * directly, then press the panels' buttons and look at visibility, captions, saved values, opened
 * links and sounds.
 */
#include <gtest/gtest.h>

#include "shell/popups/rating_prompt.h"
#include "shell_rig.h"

namespace qv::shell {
namespace {

using testing::ShellRig;

TEST(RatingPromptLevels, OnlyTheFiveFirstWorldLevels) {
    for (int level : {5, 11, 16, 21, 26})
        EXPECT_TRUE(RatingPrompt::asksAfter(level)) << level;
    // The list holds neighbours of prompting levels and levels of the second world: 80 and 86 are
    // its levels 5 and 11 and still do not ask.
    for (int level : {0, 1, 4, 6, 10, 25, 27, 80, 86, 150})
        EXPECT_FALSE(RatingPrompt::asksAfter(level)) << level;
}

class RatingPromptTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(rig.reach("LangBg")); }
    rt::ClipRef feed() { return rig.doc("FeedPanel"); }
    rt::ClipRef rate() { return rig.doc("RatePanel"); }
    rt::ClipRef contact() { return rig.doc("contactPage"); }
    ShellRig rig;
};

TEST_F(RatingPromptTest, EveryCompletionOfAPromptingLevelOpensTheFeedbackPanel) {
    Shell& s = rig.shell();
    s.f.Language = "german";
    // Starts above zero so that the reset to 0, in the field and in the record, can be seen.
    s.f.starRating = 3;
    s.RateStrategy(6);
    EXPECT_FALSE(feed()->visible());
    s.RateStrategy(80); // level 5 of the second world
    EXPECT_FALSE(feed()->visible());

    s.RateStrategy(16);
    EXPECT_TRUE(feed()->visible());
    EXPECT_EQ(feed()->child("en_txt3")->currentLabel(), "german");
    EXPECT_EQ(feed()->child("latr_btn")->currentLabel(), "german");
    EXPECT_EQ(s.f.starRating, 0);
    EXPECT_EQ(s.st.sharedobj3.get("starRating").toInt(), 0);

    // A replay, after the player already rated: it asks again.
    s.f.Rate_Now = true;
    // Hidden by hand, so that a visible panel can only come from the second call.
    feed()->setVisible(false);
    s.RateStrategy(16);
    EXPECT_TRUE(feed()->visible());
}

TEST_F(RatingPromptTest, YesLeadsToTheRatePanelAndTheStorePage) {
    Shell& s = rig.shell();
    s.f.ssst = 21;
    s.f._urlStr = "https://store.quorvane.example/app/quorvane";
    s.RateStrategy(21);
    // Reading the log empties it, so the check at the end sees just the two presses that follow.
    rig.sounds();
    ShellRig::press(feed()->child("email_btn"));
    EXPECT_FALSE(feed()->visible());
    ASSERT_TRUE(rate()->visible());
    EXPECT_EQ(rate()->child("en_txt6")->currentLabel(), s.f.Language);

    ShellRig::press(rate()->child("loginBtn"));
    EXPECT_FALSE(rate()->visible());
    EXPECT_TRUE(s.f.Rate_Now);
    EXPECT_TRUE(s.st.sharedobj3.get("Rate_Now").toBoolean());
    ASSERT_EQ(rig.opened().size(), 1u);
    EXPECT_EQ(rig.opened()[0], "https://store.quorvane.example/app/quorvane");
    EXPECT_EQ(rig.sounds(), (std::vector<std::string>{"play clicknew1 1", "play clicknew1 1"}));
}

TEST_F(RatingPromptTest, TheOtherAnswerLeadsToTheContactPageWhoseLinksAreSilent) {
    Shell& s = rig.shell();
    s.f.Language = "french";
    // Holds characters that would break a mail link: the slash becomes %2F, a space %20, the
    // ampersand %26 and the line break below %0A.
    s.f.subj = "Sujet/1 & 2";
    s.f.MySpecs = "A\nB";
    s.RateStrategy(5);
    ShellRig::press(feed()->child("latr_btn"));
    EXPECT_FALSE(feed()->visible());
    ASSERT_TRUE(contact()->visible());
    EXPECT_EQ(contact()->child("txt")->currentLabel(), "french");
    EXPECT_EQ(contact()->child("via")->x(), 100);
    rig.sounds();

    ShellRig::tap(contact()->child("via")->child("maildwk"));
    ShellRig::tap(contact()->child("via")->child("fbdwk"));
    EXPECT_TRUE(rig.sounds().empty());
    ASSERT_EQ(rig.opened().size(), 2u);
    EXPECT_EQ(rig.opened()[0], "mailto:support@quorvane.example?cc=makers@quorvane.example"
                               "&subject=Sujet%2F1%20%26%202&body=A%0AB");
    EXPECT_EQ(rig.opened()[1], "https://social.quorvane.example/facebook");

    ShellRig::tap(contact()->child("btnClose"));
    EXPECT_FALSE(contact()->visible());
}

TEST_F(RatingPromptTest, ARatePanelSentToItsSecondFrameComesBackHiddenWithWorkingButtons) {
    Shell& s = rig.shell();
    s.RateStrategy(11);
    ShellRig::press(feed()->child("email_btn"));
    rt::ClipRef oldLater = rate()->child("closeBtn");
    // Frame 2 sends the panel back to frame 1, whose script hides it, so it has to be shown again
    // before its button is pressed.
    rate()->gotoAndStop(2);
    EXPECT_EQ(rate()->currentFrame(), 1);
    EXPECT_FALSE(rate()->visible());
    rate()->setVisible(true);
    // The bounce made a new button. The press below works only if the new one was wired up as the
    // old one was.
    ASSERT_NE(rate()->child("closeBtn"), oldLater);
    ShellRig::press(rate()->child("closeBtn"));
    EXPECT_FALSE(rate()->visible());
}

} // namespace
} // namespace qv::shell
