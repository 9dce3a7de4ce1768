// Frames 1 to 8 of the shell timeline: run once per launch, each one group of set-up steps, each
// moving on by the next frame's label after a fixed delay.

#include "runtime/media/sound_system.h"
#include "shell/shell.h"

namespace qv::shell {

// Stops the document so the timeline waits here; the move to the next frame comes from the logo's
// own script, not from a timer as in frames 2 to 7.
void Shell::frame1() {
    doc_->stop();
    st.shellFrame = 1;
    f.path = st.storageDir();
    f.srcUrl = env_.settings.remoteLevelFolder;
    if (auto logo = docChild("Dwk")) {
        // The logo's frame 60 ends it and starts the chain proper.
        std::weak_ptr<rt::Clip> weak = logo;
        // Frame scripts are indexed from 0, so 59 is frame 60. The clip holds this script, so it
        // captures a weak pointer: a strong one would make the logo keep itself alive.
        logo->addFrameScript(59, [this, weak] {
            if (auto l = weak.lock()) l->stop();
            goTo("declaration");
        });
        logo->gotoAndPlay(2);
    }
    st.removeStaleTemporaries();
    st.openDecadeFiles();
}

// Wires the application's events, puts every field back to its default and then reads the saved
// record over the defaults. That order matters: a reset after startupRead would throw the player's
// progress away.
void Shell::frame2() {
    st.shellFrame = 2;
    f.Exit_count = 0;
    env_.app.on(rt::Application::Event::Deactivate, this, [this] { deActivate(); });
    env_.app.on(rt::Application::Event::Activate, this, [this] { Activate(); });
    env_.app.on(rt::Application::Event::Invoke, this, [this] { onInvoke1(); });
    if (auto popup = docChild("popupMc")) {
        popup->setVisible(false);
        wireClick(popup->child("continu"), this, [this] { continueFun(); });
    }
    env_.app.onKeyDown(this, [this](rt::KeyEvent& e) { buttonPressed(e); });
    doc_->stop();

    // Every default, then the version from the application descriptor.
    f = state::ShellFields{};
    // The reset above also cleared the folder and remote address that frame 1 had stored, so both
    // are set again before the record is read.
    f.path = st.storageDir();
    f.srcUrl = env_.settings.remoteLevelFolder;
    f.CurrentVer = env_.app.descriptor.versionNumber;
    f.version = env_.app.descriptor.versionNumber;
    f.ver_bit = "v" + f.version;
    if (auto v = docChild("VerTxt")) v->setText(f.ver_bit);
    f.SessionNumber = 1;
    f.IEntered = false;
    f.firstTime = false;

    // Overwrites the Restored fields with what was saved, so SessionNumber 1 and IEntered false
    // above stand only when the record holds no other value.
    st.startupRead();
    popups.start();
    f.CurMore = 0;
    // This field is a Restored one, but it is cleared after the read, so each launch starts from
    // false whatever the record held.
    f.isNotificationDenied = false;
    hidePromoClips();
    after(500, "purchase");
}

void Shell::frame3() {
    st.shellFrame = 3;
    hidePromoClips();
    // persist is given only a field's name, so the new value must be in f before the call.
    f.ReadPrivacy = true;
    st.persist("ReadPrivacy");
    st.MainStorage();
    if (auto b = docChild("newReleaseButton")) wireClick(b, this, [this] { promotion.ReleasedGame(); });
    f.PromoAirID = "";
    f.PromoRange = 6;
    // The first launch arrives here with 1 and skips the promotion. Frame 6 then stores 2, so the
    // next launch passes the test.
    if (f.SessionNumber >= 2) {
        promotion.CheckPromoNum();
        promotion.PromoteGame();
    }
    after(1000, "ganalytics");
    if (auto ask = docChild("askpanel")) ask->setVisible(false);
    f.videoB1 = false;
}

void Shell::frame4() {
    doc_->stop();
    st.shellFrame = 4;
    network.createCloudMonitor();
    f.isSignInFailed = true;
    f.isConnectedToGames = false;
    f.isAutoCheck = false;
    f.LoadAndSave = false;
    games.CheckPlayGamesServices();
    f.isSaving = false;
    f.isLoading = false;
    f.CloudCoinCount = f.CloudLevelCount = f.CloudHeveanCount = f.CloudHellCount = f.CloudLifeCount = 0;
    for (const char* n : {"newReleaseButton", "PromoFrame", "NewDummy", "OutMc"})
        if (auto c = docChild(n)) c->setVisible(true);
    // The language key doubles as the frame label of the button's text clip.
    if (auto b = docChild("newReleaseButton"))
        if (auto t = b->child("txt1")) t->gotoAndStop(f.Language);
    // Frame 2 reset this flag to false, so it is true here only if it was set while the chain was
    // running.
    if (f.isXmlComplete) {
        if (auto d = docChild("NewDummy")) d->setVisible(false);
        promotion.followLanguage();
    }
    after(1000, "admob");
    f.CloudOrLocal = 0;
    if (auto sync = docChild("SYNC_POP"))
        if (auto t = sync->child("cloud_alert")) t->gotoAndStop(1);
    if (auto save = docChild("saveMc"))
        if (save->numChildren() > 0) save->childAt(0)->gotoAndStop(1);
}

void Shell::frame5() {
    doc_->stop();
    st.shellFrame = 5;
    network.startMonitor();
    adverts.InitAdIronSource();
    f.IWantToSeeVideoNow = false;
    adverts.InitAdverts();
    network.setupPush();
    after(1000, "promote");
    // IEntered turns true on the first visit to the title screen, which comes after this frame, so
    // a first launch loads no offers here.
    if (f.IEntered) promotion.LoadExternalOffers();
}

void Shell::frame6() {
    st.shellFrame = 6;
    f._urlStr = env_.settings.storePage;
    // firstTime is kept in memory only and frame 2 clears it, so the rewarded advert is requested
    // once per launch even if this frame is entered again.
    if (!f.firstTime) {
        f.firstTime = true;
        if (adverts.supported()) adverts.LoadRewarded();
    }
    // The count stops at 5: a launch that starts with 4 stores 5, and later ones leave it alone.
    // Code that tests it can tell the first launches apart but not the later ones.
    if (f.SessionNumber != 5) {
        f.SessionNumber += 1;
        st.persist("SessionNumber");
        st.MainStorage();
    }
    after(1000, "coremob");
}

void Shell::frame7() {
    doc_->stop();
    st.shellFrame = 7;
    f.CurLvl = f.MyOS = f.MyManufacturer = f.MyModel = f.MyMess = f.GameName = f.subj = f.MySpecs = "";
    feedback.ContactDetails();
    after(1000, "preloader");
}

// Sets no timer, unlike the frames before it: what follows depends on the loads begun here. A
// failed analytics start is only traced and does not hold up the launch.
void Shell::frame8() {
    doc_->stop();
    st.shellFrame = 8;
    if (analytics.supported() && !analytics.init()) trace("analytics initialisation failed");
    // The common-UI file beside the panel chain.
    startLoad("STILLO_CUI", false);
    f.EFFNO = -1;
    // loadSwf takes no arguments, so the list of panels has to be in place before it is called.
    arrSwfUrl = {"S_TITLE_panel", "S_EARNCOIN_panel", "S_LEVELS_panel", "S_HSW_panel", "S_LANGUAGE_panel"};
    loadSwf();
    if (auto exitPanel = docChild("exit_panel")) exitPanel->setVisible(false);
    updateAlert.applyRewardRule(true);
}

} // namespace qv::shell
