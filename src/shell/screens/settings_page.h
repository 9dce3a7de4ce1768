#pragma once
// The "settingpanel" screen: the two sound switches, the language button, the game-services and
// cloud-save buttons, the rating button, the privacy popup and the five contact links.

#include "runtime/display/clip.h"
#include "shell/screens/privacy_popup.h"
#include "shell/screens/screen.h"

namespace qv::shell {

class SettingsPage final : public Screen {
  public:
    explicit SettingsPage(Shell& shell) : Screen(shell), privacy(shell) {}
    void enter() override;

    // The page of the current visit (made anew on each).
    rt::ClipRef settingPanels;
    PrivacyPopup privacy;

    void settingFun1();
    void closeFun22();
    void GotoLangBg();
    void effectfun();
    void bgSoundfun();
    void sonundfun();
    void bgSonund();
    void onClikt();
    void SwitchBetweenAccounts();
    void EmailDwk();
    void FbDwk();
    void InstaDwk();
    void TweetDwk();
    void WatsappDwk();

  private:
    rt::ClipRef part(const char* path) const;
    void decorations(bool run);
    void signInControls();
    void leave(const char* label);
    bool gamesAvailable() const;
    bool gamesSignedIn() const;
    void CheckSnapShots();
    void login();
    void signout();
};

} // namespace qv::shell
