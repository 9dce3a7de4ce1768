// Frame 9, "Title": built anew on every entry; the intro plays once per launch.

#include "shell/shell.h"

namespace qv::shell {

namespace {
// Keys of the title buttons' click listeners, so that a button can remove its own.
const char kStartKey = 0, kSettingKey = 0, kMoreKey = 0, kLeadKey = 0, kEarnKey = 0, kGiftKey = 0,
           kResetKey = 0;
} // namespace

// Discards the title, coin shop and hint clips of the previous entry and builds new ones, so no
// playhead position or listener on them carries over. Titlepanel can be null afterwards, which is
// why the code that uses it checks first.
void Shell::frame9() {
    doc_->stop();
    st.shellFrame = 9;
    rt::ClipRef holder = docChild("titlemc");
    // The previous entry's title clip goes; the new one replaces it.
    if (Titlepanel) Titlepanel->removeFromParent();
    // The member is replaced only after the old clip has left its parent; the other way round the
    // old clip would stay on screen with nothing here pointing to it.
    Titlepanel = getClass("title_panel_mc");
    if (Titlepanel) Titlepanel->setName("Titlepanel");
    if (holder && Titlepanel) holder->addChild(Titlepanel);

    f.GameOpened = true;
    st.persist("GameOpened");
    st.MainStorage();
    f.MenuVar = false;

    if (Titlepanel) {
        // Scripts belong to a clip, so each new title clip needs them again. Label frames count
        // from 1 and script indexes from 0: a label on frame 12 gets its script at index 11.
        for (auto& [label, frame] : Titlepanel->labels()) {
            if (label == "a1") Titlepanel->addFrameScript(frame - 1, [this] { TitleStart(); });
            if (label == "a2") Titlepanel->addFrameScript(frame - 1, [this] { TitleEnd(); });
        }
    }

    // One coin shop at a time: the one made on the previous entry is removed, not piled up.
    rt::ClipRef earnHolder = docChild("earnmc1");
    if (shop.mcEarnCoins) shop.mcEarnCoins->removeFromParent();
    shop.mcEarnCoins = getClass("earncoin_panel_mc");
    if (shop.mcEarnCoins) shop.mcEarnCoins->setName("mcEarnCoins");
    if (earnHolder && shop.mcEarnCoins) {
        earnHolder->addChild(shop.mcEarnCoins);
        // The shop is built along with the title but stays hidden, with its nested figure stopped
        // part by part, because stopping a clip does not stop its children.
        shop.mcEarnCoins->setVisible(false);
        if (auto s = shop.mcEarnCoins->child("shop"))
            if (auto granpa = s->child("granpa")) {
                granpa->stop();
                if (auto head = granpa->child("head")) {
                    head->stop();
                    if (auto eye = head->child("eye")) eye->stop();
                }
            }
    }

    if (auto box = docChild("BonusBox"))
        if (auto t = box->child("cointxt")) t->setText(std::to_string(f.totalCoins));
    hidePromoClips();
    if (auto ask = docChild("askpanel")) ask->setVisible(false);
    if (auto v = docChild("versiontxt")) v->setText(" v" + f.version);

    // IEntered is saved and restored, so this block runs on the first title visit of a save
    // record, not once per launch. It also stores the starting coins under tcoin; frame 5 reads
    // the flag on later launches.
    if (!f.IEntered) {
        f.IEntered = true;
        st.persist("IEntered");
        st.sharedobj3.set("tcoin", rt::Value(static_cast<int>(f.totalCoins)));
        st.MainStorage();
    }
    if (auto box = docChild("BonusBox")) box->setVisible(false);
    gift.InitDailyBonus();
    if (auto v = docChild("VerTxt")) v->setText(f.ver_bit);

    // goTo does not leave this function: the hint container below is still set up when the
    // language panel has yet to be shown.
    if (!f.LangPanelSaw) goTo("LangBg");

    rt::ClipRef hintHolder = docChild("Hmc1");
    if (hints.mcHintPuzzleContainer) hints.mcHintPuzzleContainer->removeFromParent();
    hints.mcHintPuzzleContainer = getClass("mcHintPuzzleContainer_mc");
    if (hints.mcHintPuzzleContainer) hints.mcHintPuzzleContainer->setName("mcHintPuzzleContainer");
    if (hintHolder && hints.mcHintPuzzleContainer) {
        hintHolder->addChild(hints.mcHintPuzzleContainer);
        hints.mcHintPuzzleContainer->gotoAndStop(1);
        hints.mcHintPuzzleContainer->setVisible(false);
    }
    hints.HpuzzNo = 0;
    hints.isHintEnoughCoinAvaiable = false;
    hints.BZoomID = 0;
    if (auto reset = doc_->child("reset_cbtn"))
        wireClick(reset, &kResetKey, [this] { hints.reset_allhintfun(); });
}

// Runs when the title clip reaches label a1 and picks one of three ways. With the language chosen
// and the intro not yet played, it plays from frame 2 towards a2; once TitleLoaded is set, it
// jumps straight to a2; otherwise the clip stays stopped here.
void Shell::TitleStart() {
    if (!Titlepanel) return;
    Titlepanel->stop();
    if (auto bonus = docChild("bonus")) {
        // The bonus button sits on the document, not in the title clip, so it outlives a rebuild.
        // Its listener is taken off here and put back by TitleEnd.
        bonus->removeEventListener(rt::ev::Click, &kGiftKey);
        bonus->setVisible(false);
    }
    if (f.LangPanelSaw && !TitleLoaded)
        Titlepanel->gotoAndPlay(2);
    else if (TitleLoaded)
        Titlepanel->gotoAndStop("a2");
}

// Runs at label a2, the end of the intro. The title's buttons are wired only here, so they do not
// answer while the intro plays.
void Shell::TitleEnd() {
    if (!Titlepanel) return;
    Titlepanel->stop();
    // Makes later entries in this launch skip the intro, through the test in TitleStart.
    TitleLoaded = true;
    if (auto bonus = docChild("bonus")) {
        wireClick(bonus, &kGiftKey, [this] { gift.DailyGift(); });
        bonus->setVisible(true);
    }
    wireClick(Titlepanel->child("start_mc"), &kStartKey, [this] { onclickstartFun(); });
    wireClick(Titlepanel->child("moreGames"), &kMoreKey, [this] { onclickmoreGames(); });
    wireClick(Titlepanel->child("Leadbtn"), &kLeadKey, [this] { games.showLeaderBoard(); });
    wireClick(Titlepanel->child("setting_mc"), &kSettingKey, [this] { onclicksetting(); });
    wireClick(Titlepanel->child("earnbtn"), &kEarnKey, [this] { onEarnFun2(); });
    enabletrue();
    if (!f.Tutorial_Var)
        if (auto tut = docChild("Tutorial")) tut->gotoAndStop(2);
}

// Removes its own listener first, so a second click cannot start the change of frame twice.
// Titlepanel still points to the detached clip until frame9 replaces it.
void Shell::onclickstartFun() {
    if (!Titlepanel) return;
    if (auto b = Titlepanel->child("start_mc")) b->removeEventListener(rt::ev::Click, &kStartKey);
    sound.btnSoundFun1();
    Titlepanel->removeFromParent();
    goTo("Category");
}

// Follows the same order as onclickstartFun: listener off, sound, panel off, then the jump.
void Shell::onclicksetting() {
    if (!Titlepanel) return;
    if (auto b = Titlepanel->child("setting_mc")) b->removeEventListener(rt::ev::Click, &kSettingKey);
    sound.btnSoundFun();
    Titlepanel->removeFromParent();
    goTo("settingpanel");
}

void Shell::onclickmoreGames() {
    sound.btnSoundFun();
    DummyURL = env_.settings.developerPage;
    promotion.askFun1(DummyURL);
}

// The title panel and this button's listener stay in place, as with moreGames, so the button can
// be used again. The state is set before earnCoins runs.
void Shell::onEarnFun2() {
    sound.btnSoundFun();
    selectedState5 = 1;
    shop.earnCoins(0);
}

} // namespace qv::shell
