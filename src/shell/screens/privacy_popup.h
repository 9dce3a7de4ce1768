#pragma once
// The settings page's privacy popup: two pages of text side by side on one strip, moved by a page
// width with the arrow buttons, and a contact button inside the text.

#include "runtime/display/clip.h"

namespace qv::shell {

class Shell;

class PrivacyPopup {
  public:
    // Where the strip stands for each page, in the popup's coordinates.
    static constexpr double kFirstPageX = 219.55;
    static constexpr double kSecondPageX = kFirstPageX - 800;
    static constexpr double kMoveSeconds = 0.5;

    explicit PrivacyPopup(Shell& shell) : shell_(shell) {}
    PrivacyPopup(const PrivacyPopup&) = delete;
    PrivacyPopup& operator=(const PrivacyPopup&) = delete;

    void privacyfun(); // the settings page's privacy button
    void ShowPrivacyPop();
    void AddPrivacyPopListeners();
    void LangChange();
    void NextPage();
    void PrevPage();
    void NxtComplete();
    void PrevComplete();
    void ClsPopup();
    void removeListeners();
    void PrivacyCtFun();

  private:
    rt::ClipRef popup();
    rt::ClipRef part(const char* name);
    void stopMove(const rt::ClipRef& strip);
    void moveStrip(double toX, void (PrivacyPopup::*done)());
    Shell& shell_;
};

} // namespace qv::shell
