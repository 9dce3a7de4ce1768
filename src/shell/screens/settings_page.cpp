/*
 * Builds the settings panel and turns its taps into saved sound flags, service calls or a jump to
 * another frame. enter() creates the panel, then settingFun1() wires it and signInControls() picks
 * the account controls to show. Handlers look their clips up through part(), which starts at
 * settingPanels, so they need the panel to be set. A sound switch shows its flag by its frame: 1
 * is on, 2 is off.
 */
#include "shell/screens/settings_page.h"

#include "shell/popups/contact_page.h"
#include "shell/shell.h"

namespace qv::shell {

namespace {
// Listeners are registered under this variable's address, not its value. One key is enough because
// no clip gets two Click listeners here.
const char kTapKey = 0;
// play() and stop() are called path by path, so a nested clip such as an eye has its own entry
// beside its parent.
const char* const kDecorations[] = {"grandpa", "grandpa.head", "boy", "boy.head.eye1", "boy.head.eye2"};
} // namespace

// Walks the dotted path one child at a time: "boy.head.eye1" asks for boy, then head, then eye1.
// The walk ends at the first missing clip, but the trace names the whole path. Without a panel the
// result is null too, so callers test it.
rt::ClipRef SettingsPage::part(const char* path) const {
    rt::ClipRef c = settingPanels;
    std::string p = path;
    size_t start = 0;
    while (c && start <= p.size()) {
        size_t dot = p.find('.', start);
        c = c->child(p.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    if (!c) shell_.trace("missing child: settingPanels." + p);
    return c;
}

void SettingsPage::enter() {
    rt::ClipRef doc = shell_.document();
    doc->stop();
    shell_.st.shellFrame = doc->currentFrame();
    shell_.hidePromoClips();
    settingPanels = shell_.getClass("settingPanels_mc");
    if (settingPanels) {
        settingPanels->setName("settingPanels");
        if (rt::ClipRef holder = shell_.docChild("SMmc1")) holder->addChild(settingPanels);
    }
    // Comes before the null test below, so the popup is hidden even when the panel could not be
    // created.
    if (rt::ClipRef p = shell_.docChild("privacy")) p->setVisible(false);
    if (!settingPanels) return;
    settingFun1();
    signInControls();
}

void SettingsPage::settingFun1() {
    decorations(true);
    auto tap = [this](const char* name, void (SettingsPage::*fn)()) {
        if (rt::ClipRef c = part(name))
            c->addEventListener(rt::ev::Click, &kTapKey, [this, fn](rt::PointerEvent&) { (this->*fn)(); });
    };
    tap("close_btn", &SettingsPage::closeFun22);
    tap("LangBtn", &SettingsPage::GotoLangBg);
    tap("btnMute", &SettingsPage::effectfun);
    tap("bgsnd_btn", &SettingsPage::bgSoundfun);
    tap("switchAcc1", &SettingsPage::SwitchBetweenAccounts);
    tap("rate_mc", &SettingsPage::onClikt);
    tap("maildwk", &SettingsPage::EmailDwk);
    tap("fbdwk", &SettingsPage::FbDwk);
    tap("instadwk", &SettingsPage::InstaDwk);
    tap("tweetdwk", &SettingsPage::TweetDwk);
    tap("watsappdwk", &SettingsPage::WatsappDwk);
    if (rt::ClipRef c = part("pribtn"))
        c->addEventListener(rt::ev::Click, &kTapKey, [this](rt::PointerEvent&) { privacy.privacyfun(); });
    if (rt::ClipRef c = part("LoadcloudSave"))
        c->addEventListener(rt::ev::Click, &kTapKey, [this](rt::PointerEvent&) { CheckSnapShots(); });
    if (rt::ClipRef c = part("gplayLogin"))
        c->addEventListener(rt::ev::Click, &kTapKey, [this](rt::PointerEvent&) { login(); });
    if (rt::ClipRef mute = part("btnMute")) mute->stop();
    // These two set the switches from the stored flags before a tap can arrive; effectfun() and
    // bgSoundfun() decide by the frame they find.
    sonundfun();
    bgSonund();
}

void SettingsPage::decorations(bool run) {
    for (const char* path : kDecorations)
        if (rt::ClipRef c = part(path)) run ? c->play() : c->stop();
}

void SettingsPage::sonundfun() {
    if (rt::ClipRef mute = part("btnMute")) mute->gotoAndStop(shell_.f.effctsound ? 1 : 2);
    shell_.st.persist("effctsound");
    shell_.st.MainStorage();
}

void SettingsPage::bgSonund() {
    if (rt::ClipRef music = part("bgsnd_btn")) music->gotoAndStop(shell_.f.bgsoundon ? 1 : 2);
    shell_.st.persist("bgsoundon");
    shell_.st.MainStorage();
}

// Without advert support only switchAcc1 and ctxt7a are hidden, and the other pair stays as the
// panel was created. Otherwise one pair shows and the other is hidden. Only enter() calls this, so
// signing in or out during a visit does not swap the pairs.
void SettingsPage::signInControls() {
    auto show = [this](const char* name, bool on) {
        if (rt::ClipRef c = part(name)) c->setVisible(on);
    };
    if (!shell_.adverts.supported()) {
        show("switchAcc1", false);
        show("ctxt7a", false);
        return;
    }
    bool signedIn = gamesSignedIn();
    show("gplayLogin", !signedIn);
    show("ctxt7", !signedIn);
    show("switchAcc1", signedIn);
    show("ctxt7a", signedIn);
}

// Toggles by the frame shown, not by the flag: frame 2 turns the effects on, another frame turns
// them off.
void SettingsPage::effectfun() {
    rt::ClipRef mute = part("btnMute");
    if (!mute) return;
    if (mute->currentFrame() == 2) {
        mute->gotoAndStop(1);
        shell_.f.effctsound = true;
    } else {
        mute->gotoAndStop(2);
        shell_.f.effctsound = false;
    }
    shell_.st.persist("effctsound");
    shell_.st.MainStorage();
}

void SettingsPage::bgSoundfun() {
    rt::ClipRef music = part("bgsnd_btn");
    if (!music) return;
    if (music->currentFrame() == 2) {
        music->gotoAndStop(1);
        shell_.f.bgsoundon = true;
        shell_.st.persist("bgsoundon");
        shell_.st.MainStorage();
        shell_.sound.mainplaysound();
    } else {
        music->gotoAndStop(2);
        shell_.f.bgsoundon = false;
        shell_.st.persist("bgsoundon");
        shell_.st.MainStorage();
        shell_.sound.soundOff();
    }
}

// The order matters: decorations() finds its clips through settingPanels, so it runs before the
// panel is dropped, and the frame jump comes last, when this visit's state is already cleared.
void SettingsPage::leave(const char* label) {
    shell_.sound.btnSoundFun();
    decorations(false);
    if (settingPanels) settingPanels->removeFromParent();
    settingPanels = nullptr;
    shell_.document()->gotoAndStop(label);
}

void SettingsPage::closeFun22() {
    leave("Title");
}

void SettingsPage::GotoLangBg() {
    leave("LangBg");
}

// --- what the page asks of the game services and the cloud save

bool SettingsPage::gamesAvailable() const {
    return shell_.games.available();
}

bool SettingsPage::gamesSignedIn() const {
    return shell_.games.signedIn();
}

void SettingsPage::CheckSnapShots() {
    shell_.games.cloud.CheckSnapShots();
}

void SettingsPage::login() {
    shell_.games.login();
}

void SettingsPage::signout() {
    shell_.games.signout();
}

void SettingsPage::onClikt() {
    shell_.sound.btnSoundFun();
    shell_.logRatingEvent("Setting");
    shell_.hints.Ratingfun1();
}

// One button with two outcomes: a signed-in player is signed out and gets no login popup, while a
// signed-out one gets the notice and the popup.
void SettingsPage::SwitchBetweenAccounts() {
    shell_.sound.btnSoundFun();
    if (!gamesAvailable()) return;
    if (gamesSignedIn()) {
        signout();
        return;
    }
    shell_.notify("You are NOT signed in!");
    shell_.games.showLoginPopup();
}

void SettingsPage::EmailDwk() {
    shell_.sound.btnSoundFun();
    openContactMail(shell_, MailCopies::SettingsPage, shell_.f.subj, shell_.f.MySpecs);
}

void SettingsPage::FbDwk() {
    shell_.sound.btnSoundFun();
    openSocialPage(shell_, SocialPage::Facebook);
}

void SettingsPage::InstaDwk() {
    shell_.sound.btnSoundFun();
    openSocialPage(shell_, SocialPage::Instagram);
}

void SettingsPage::TweetDwk() {
    shell_.sound.btnSoundFun();
    openSocialPage(shell_, SocialPage::Twitter);
}

void SettingsPage::WatsappDwk() {
    shell_.sound.btnSoundFun();
    openSocialPage(shell_, SocialPage::WhatsApp);
}

} // namespace qv::shell
