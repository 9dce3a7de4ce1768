/*
 * A completed level enters through Shell::RateStrategy, and on chosen levels the feedback panel
 * opens; from there the button handlers swap one panel for the next. Panels are looked up by name
 * at each step, and a missing one is skipped while the sound and the saved fields still go ahead.
 * The answers are kept in the shell's fields, not in this class.
 */
#include "shell/popups/rating_prompt.h"

#include "shell/shell.h"

namespace qv::shell {

// The match is exact: 5 and 11 ask, while 6 and 10 do not. The first gap is six levels and the
// later ones five, so no simple modulus replaces the list.
bool RatingPrompt::asksAfter(int level) {
    return level == 5 || level == 11 || level == 16 || level == 21 || level == 26;
}

void RatingPrompt::install() {
    using T = ShellPopups::Trigger;
    ShellPopups& p = shell_.popups;
    p.onButton("FeedPanel", "email_btn", T::Press, [this] { GotoContactFun(); });
    p.onButton("FeedPanel", "latr_btn", T::Press, [this] { closePanel(); });
    p.onButton("RatePanel", "loginBtn", T::Press, [this] { GotoRateFun(); });
    p.onButton("RatePanel", "closeBtn", T::Press, [this] { closePanelf(); });
}

void RatingPrompt::RateStrategy(int level) {
    if (!asksAfter(level)) return;
    // The captions take the language before the panel becomes visible.
    askFeed();
    if (rt::ClipRef feed = shell_.docChild("FeedPanel")) feed->setVisible(true);
    // The reset is stored even when the panel is missing, because it does not depend on the lookup
    // above.
    shell_.f.starRating = 0;
    shell_.st.persist("starRating");
    shell_.st.MainStorage();
}

void RatingPrompt::askFeed() {
    rt::ClipRef feed = shell_.docChild("FeedPanel");
    if (!feed) return;
    for (const char* n : {"en_txt3", "en_txt5", "email_btn", "latr_btn"})
        if (rt::ClipRef c = feed->child(n)) c->gotoAndStop(shell_.f.Language);
}

void RatingPrompt::GotoContactFun() {
    shell_.sound.btnSoundFun();
    if (rt::ClipRef feed = shell_.docChild("FeedPanel")) feed->setVisible(false);
    rt::ClipRef rate = shell_.docChild("RatePanel");
    if (!rate) return;
    // The rate panel speaks the player's language too, like the panel that led here.
    for (const char* n : {"en_txt5", "en_txt6", "loginBtn", "closeBtn"})
        if (rt::ClipRef c = rate->child(n)) c->gotoAndStop(shell_.f.Language);
    rate->setVisible(true);
}

void RatingPrompt::closePanel() {
    shell_.sound.btnSoundFun();
    if (rt::ClipRef feed = shell_.docChild("FeedPanel")) feed->setVisible(false);
    shell_.popups.contactPage.open();
}

void RatingPrompt::GotoRateFun() {
    shell_.sound.btnSoundFun();
    if (rt::ClipRef rate = shell_.docChild("RatePanel")) rate->setVisible(false);
    shell_.f.Rate_Now = true;
    shell_.st.persist("Rate_Now"); // written with the record's next save
    // With ssst at 11 the event is named "RatePop_in_L11".
    shell_.logRatingEvent("RatePop_in_L" + std::to_string(shell_.f.ssst));
    shell_.hints.Ratingfun1();
}

// Leaves Rate_Now as it was, so putting the question off records nothing.
void RatingPrompt::closePanelf() {
    shell_.sound.btnSoundFun();
    if (rt::ClipRef rate = shell_.docChild("RatePanel")) rate->setVisible(false);
}

// The completion record asks here on every completion.
void Shell::RateStrategy(int level) {
    ratingPrompt.RateStrategy(level);
}

} // namespace qv::shell
