// What comes from the device rather than from the game: background, foreground, invocation and the
// back key.

#include "level_api/level_access.h"
#include "shell/shell.h"

namespace qv::shell {

namespace {
bool levelResting(const std::string& label) {
    return label == "add" || label == "cong" || label == "start" || label == "inst";
}
} // namespace

void Shell::raiseOverDocument(const rt::ClipRef& c) {
    if (doc_ && c && c->parent() == doc_.get()) doc_->setChildIndex(c, doc_->numChildren() - 1);
}

void Shell::deActivate() {
    int frame = shellFrame();
    if (frame >= 8) {
        if (auto popup = docChild("popupMc")) {
            raiseOverDocument(popup);
            popup->setVisible(true);
        }
        if (level_api::LevelAccess* l = level()) {
            if (commonObj) commonObj->pausevar = true;
            if (auto ch = l->mySoundChanel()) ch->stop();
            st.storeData1(l->progressRecord());
            if (!levelResting(levelLabel())) {
                l->Timestoped();
                env_.loop.clear(l->id());
                l->id() = 0;
            }
        }
        st.persist("currarr");
        st.persist("bgsoundon");
        st.persist("effctsound");
        st.MainStorage();
        sound.soundOff();
    } else if (frame <= 3) {
        env_.app.exit();
    }
}

void Shell::Activate() {
    // The display stays in landscape; nothing else happens until the player continues.
}

void Shell::soundreset() {
    if (commonObj) commonObj->pausevar = false;
    if (level_api::LevelAccess* l = level()) {
        l->soundreset();
        l->gamesound();
    }
}

void Shell::continueFun() {
    sound.btnSoundFun();
    sound.soundOff();
    if (shellFrame() < 8) return;
    if (auto popup = docChild("popupMc")) popup->setVisible(false);
    // A level whose load completed behind the popup is handed over now, in front of the player.
    if (loadingPage.handOverIfWaiting()) return;
    level_api::LevelAccess* l = level();
    if (l) {
        std::string label = levelLabel();
        if (levelResting(label)) return;
        rt::ClipRef settingsPanel = l->mcSettings();
        bool settingsOpen = settingsPanel && l->gameMc() && l->gameMc()->contains(settingsPanel.get());
        // The music plays again as before the pause. The settings panel keeps the clock's pause flag
        // until it is closed itself, so the clock that starts again here counts only from then on.
        if (settingsOpen)
            l->gamesound();
        else
            soundreset();
        if (!dialogCoversLevel()) restartLevelClock(*l);
        // The countdown the pause held goes on, unless a shell panel still covers the level: that
        // panel's close lets it go. The settings panel holds it on its own.
        if (label == "main1" && !shellPanelOverLevel()) l->TimeCalled();
        l->addInputListeners();
        return;
    }
    if (doc_->currentLabel() == "Promo") {
        rt::ClipRef story = doc_->ref("Promo_mc");
        if (story && story->currentFrame() <= 4)
            sound.Scene1_sound();
        else
            sound.Scene2_sound();
        return;
    }
    sound.mainplaysound();
}

void Shell::restartLevelClock(level_api::LevelAccess& l) {
    // One level clock at a time: the old interval goes before the new one starts.
    rt::TimerId& id = l.id();
    env_.loop.clear(id);
    id = env_.loop.setInterval(l.owner(), 1000, [&l] { l.timerfun(); });
}

bool Shell::dialogCoversLevel() {
    for (const char* n : {"updatepanel", "SYNC_POP"})
        if (rt::ClipRef c = doc_->child(n); c && c->visible()) return true;
    return false;
}

bool Shell::shellPanelOverLevel() {
    auto shown = [this](const char* n) {
        rt::ClipRef c = doc_->child(n);
        return c && c->visible();
    };
    rt::ClipRef g = levelGameMc();
    rt::ClipRef fail = g ? g->ref("Failmsg") : nullptr;
    return shown("Store_ConfirmPanel") || shown("AskStore") || shown("Control_Panel") ||
           (hints.mcHintPuzzleContainer && hints.mcHintPuzzleContainer->visible()) ||
           (shop.mcEarnCoins && shop.mcEarnCoins->visible()) || (fail && fail->visible()) ||
           dialogCoversLevel();
}

void Shell::dialogOverLevel(bool shown) {
    level_api::LevelAccess* l = level();
    if (!l || levelResting(levelLabel())) return;
    if (shown) {
        // Opened by the game, not asked for from the level: the level waits as under the pause popup.
        l->Timestoped();
        env_.loop.clear(l->id());
        l->id() = 0;
        return;
    }
    rt::ClipRef pause = docChild("popupMc");
    if (dialogCoversLevel() || (pause && pause->visible())) return;
    restartLevelClock(*l);
    if (levelLabel() == "main1" && !shellPanelOverLevel()) l->TimeCalled();
}

void Shell::onInvoke1() {
    env_.app.off(rt::Application::Event::Invoke, this);
}

void Shell::buttonPressed(rt::KeyEvent& e) {
    if (e.key != rt::KeyEvent::Key::Back) return;
    if (shellFrame() <= 8) {
        e.preventDefault();
        return;
    }
    f.Exit_count += 1;
    rt::ClipRef panel = docChild("exit_panel");
    if (f.Exit_count == 1) {
        sound.btnSoundFun();
        if (panel) {
            // Over everything, the pause popup included: a tap meant for its buttons must reach them.
            raiseOverDocument(panel);
            panel->gotoAndStop(1);
            panel->setVisible(true);
        }
        e.preventDefault();
    } else if (f.Exit_count == 2) {
        sound.btnSoundFun();
        f.Exit_count = 0;
        if (panel) panel->setVisible(false);
        e.preventDefault();
    }
    exit_viewfun();
}

void Shell::exit_viewfun() {
    rt::ClipRef panel = docChild("exit_panel");
    if (!panel || !panel->visible()) return;
    panel->gotoAndStop(1);
    panel->setVisible(true);
    wireClick(panel->child("exit_btn"), this, [this] { quitFun(); });
    wireClick(panel->child("enter_inside"), this, [this] { Enter_in(); });
}

void Shell::quitFun() {
    sound.btnSoundFun();
    f.Exit_count = 0;
    env_.app.exit();
}

void Shell::Enter_in() {
    sound.btnSoundFun();
    f.Exit_count = 0;
    if (auto panel = docChild("exit_panel")) panel->setVisible(false);
}

void Shell::init_fun() {
    if (auto panel = docChild("exit_panel")) panel->setVisible(false);
    exit_viewfun();
}

} // namespace qv::shell
