#pragma once
// The update alert, which tells the player that a newer version of the game is out, and the update
// reward panel, which gives 10 coins once the player runs exactly the version that was announced.

#include <string>

namespace qv::shell {

class Shell;

// True when the released version is higher than the running one. Both are read as decimal numbers,
// as the game always has: 1.9 is higher than 1.10, and a text that is not one number (two dots, say)
// is never higher nor lower than anything.
bool releasedIsNewer(const std::string& running, const std::string& released);

class UpdateAlert {
  public:
    explicit UpdateAlert(Shell& shell) : shell_(shell) {}
    UpdateAlert(const UpdateAlert&) = delete;
    UpdateAlert& operator=(const UpdateAlert&) = delete;

    // Wires the two panels (with the shell's popups).
    void install();
    // The offers feed answered with the last released version ("" when its element was missing).
    void processUpdateXML(const std::string& releasedVersion);
    // The reward rule on entering the preloader (texts too) and the level map (visibility only).
    void applyRewardRule(bool localiseTexts);

    void Func();        // the alert's store button
    void closeBtnFun(); // the alert's close button
    void ClaimBonus();  // the reward panel's claim button

    // The alert's own copy of the running version, read when its first frame runs.
    const std::string& version() const { return version_; }

  private:
    bool rewardDue() const;
    void alertFirstFrame();
    Shell& shell_;
    std::string version_;
};

} // namespace qv::shell
