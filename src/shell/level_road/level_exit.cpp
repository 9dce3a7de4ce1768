// Choosing a level, leaving the running level (MainMenu), and the help panel over a level.

#include "level_api/level_access.h"
#include "shell/shell.h"

namespace qv::shell {

namespace {
const char kNextKey = 0, kPrevKey = 0, kCloseKey = 0;

bool notStarted(const std::string& label) {
    return label == "add" || label == "start" || label == "inst" || label == "empty";
}
} // namespace

void Shell::GameLoaded() {
    int n = f.ssst;
    std::string name = LoadingPage::levelFileName(n) + ".qpk";
    f.urlstr = loadingPage.ships(n) ? LoadingPage::levelFileName(n) : f.srcUrl + name;
    soundOff();
    doc_->nextFrame();
    st.MainStorage();
}

void Shell::MainMenu() {
    if (loadingPage.loadMc)
        if (auto god = loadingPage.loadMc->child("God")) god->stop();
    soundOff();
    // What the level left pending goes with it: a hint bought for it, the reward panel's timer.
    hints.dropPending();
    env_.loop.clear(rewardTimer_);
    rewardTimer_ = 0;
    if (level_api::LevelAccess* l = level()) {
        std::string label = levelLabel();
        if (label == "cong") {
            l->clean();
            l->dropProgressRecord();
        } else if (!notStarted(label)) {
            l->removel();
            st.storeData1(l->progressRecord());
        } else {
            st.storeData1(l->progressRecord());
        }
        if (commonObj) commonObj->pausevar = true;
        l->setRemovegame(true);
        bool played = !notStarted(label);
        unloadLevel();
        if (played) AutoSave();
        sound.mainplaysound();
    }
    if (!f.MenuVar)
        doc_->prevFrame();
    else
        doc_->gotoAndStop("Title");
    if (f.LevelVar)
        if (auto map = doc_->child("TGame1")) map->gotoAndStop(3);
}

void Shell::unloadLevel() {
    rt::ClipRef doc = MainRefMc();
    if (!doc) return;
    // The shell's promotion clip lent to the completion panel comes home before the level goes.
    if (rt::ClipRef panel = completionPanel())
        if (auto out = panel->child("OutMc"))
            while (out->numChildren() > 0) {
                rt::ClipRef lent = out->childAt(0);
                out->removeChild(lent);
                if (auto holder = doc_->child("OutMc")) holder->addChild(lent);
            }
    if (level_api::LevelAccess* l = level()) l->owner().cancelAll();
    loadingPage.abandon();
    if (auto mc = MC()) mc->removeChild(doc);
    st.levelLoaded = false;
    loadedDomain.reset();
}

void Shell::Control_Fun() {
    level_api::LevelAccess* l = level();
    rt::ClipRef panel = docChild("Control_Panel");
    if (!panel) return;
    if (l) {
        // Held, not stopped for good: the close lets it go, and it runs again only if it ran now.
        l->Timestoped();
        // The panel takes the pointer from here on: a release over it would never reach the level.
        l->dragHome();
    }
    panel->setVisible(true);
    // The arrows' listeners live on the panel's own children: holding the panel weakly keeps them from
    // keeping it alive.
    std::weak_ptr<rt::Clip> weak = panel;
    auto page = [weak] {
        rt::ClipRef panel = weak.lock();
        if (!panel) return;
        int p = panel->currentFrame();
        if (auto n = panel->child("Arr_Btn")) n->setVisible(p < panel->totalFrames());
        if (auto b = panel->child("LArr_Btn")) b->setVisible(p > 1);
    };
    page();
    if (auto n = panel->child("Arr_Btn"))
        n->addEventListener(rt::ev::MouseDown, &kNextKey, [this, page](rt::PointerEvent&) {
            gotoNext();
            page();
        });
    if (auto b = panel->child("LArr_Btn"))
        b->addEventListener(rt::ev::MouseDown, &kPrevKey, [this, page](rt::PointerEvent&) {
            gotoPrev();
            page();
        });
    if (auto c = panel->child("btnClose"))
        c->addEventListener(rt::ev::MouseDown, &kCloseKey, [this](rt::PointerEvent&) { gotoClose(); });
}

void Shell::gotoNext() {
    if (auto panel = docChild("Control_Panel"))
        if (panel->currentFrame() < panel->totalFrames()) panel->gotoAndStop(panel->currentFrame() + 1);
}

void Shell::gotoPrev() {
    if (auto panel = docChild("Control_Panel"))
        if (panel->currentFrame() > 1) panel->gotoAndStop(panel->currentFrame() - 1);
}

void Shell::gotoClose() {
    ResetTime();
    if (auto panel = docChild("Control_Panel")) {
        panel->setVisible(false);
        panel->gotoAndStop(1);
    }
}

} // namespace qv::shell
