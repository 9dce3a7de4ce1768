#pragma once
// The rating prompt: after some level completions the feedback panel asks how the game is going; one
// answer leads to the rate panel and the game's store page, the other to the contact page.

namespace qv::shell {

class Shell;

class RatingPrompt {
  public:
    explicit RatingPrompt(Shell& shell) : shell_(shell) {}
    RatingPrompt(const RatingPrompt&) = delete;
    RatingPrompt& operator=(const RatingPrompt&) = delete;

    // The levels after whose completion the prompt opens, every time, replays included.
    static bool asksAfter(int level);

    // Wires both panels' buttons (with the shell's popups).
    void install();
    // Every completion calls this with the completed level's number.
    void RateStrategy(int level);
    void askFeed();
    void GotoContactFun(); // feedback panel: "yes" leads to the rate panel
    void closePanel();     // feedback panel: the other answer leads to the contact page
    void GotoRateFun();    // rate panel: the store page
    void closePanelf();    // rate panel: later

  private:
    Shell& shell_;
};

} // namespace qv::shell
