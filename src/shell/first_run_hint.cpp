// The first-run hint overlay and the gift countdown over a running level: what the shell lays over
// a screen must leave the screen's own controls and panels to the player.

#include <string>

#include "level_api/level_access.h"
#include "shell/shell.h"

namespace qv::shell {

namespace {
const int kHintTapKey = 0;
const int kGiftGateKey = 0;
} // namespace

void Shell::clearFirstRunHint() {
    rt::ClipRef hint = doc_ ? doc_->child("Tutorial") : nullptr;
    if (!hint) return;
    hint->removeEventListener(rt::ev::Click, &kHintTapKey);
    hint->mouseEnabled = false;
    hint->gotoAndStop(1);
}

void Shell::firstRunHintWaitsForTap() {
    rt::ClipRef hint = doc_ ? doc_->child("Tutorial") : nullptr;
    if (!hint) return;
    hint->stop();
    // The overlay's veil on this frame takes the tap, so that nothing beneath reacts to it.
    hint->mouseEnabled = true;
    std::weak_ptr<rt::Clip> weak = hint;
    hint->addEventListener(rt::ev::Click, &kHintTapKey, [weak](rt::PointerEvent&) {
        rt::ClipRef h = weak.lock();
        if (!h) return;
        h->removeEventListener(rt::ev::Click, &kHintTapKey);
        h->mouseEnabled = false;
        h->gotoAndStop(5);
    });
}

void Shell::keepGiftTimerUnderLevelPanels() {
    env_.loop.addTickListener(owner_, &kGiftGateKey, [this] { stepGiftTimerAsideForLevelPanels(); });
    // A tap that opens a panel is drawn before the next tick: the picture that first shows the panel
    // must not show the countdown over it.
    env_.stage.setBeforeDraw([this] { stepGiftTimerAsideForLevelPanels(); });
}

void Shell::stepGiftTimerAsideForLevelPanels() {
    // The countdown's own visibility stays the daily gift's; this only takes it away for as long as a
    // panel of the level, or the level map's own tutorial with its veil, shows, and gives it back
    // afterwards. This runs every frame tick: off those two screens it returns before it looks
    // anything up.
    const std::string label = doc_ ? doc_->currentLabel() : std::string();
    const bool gamePage = label == "game page", levelMap = label == "gameselection";
    rt::ClipRef timer = gamePage || levelMap ? doc_->child("GiftTimer") : nullptr;
    if (!timer) {
        giftTimerSteppedAside_ = false;
        return;
    }
    bool panel = false;
    if (gamePage) {
        level_api::LevelAccess* l = level();
        panel = l && l->panelShowing();
    } else {
        rt::ClipRef map = doc_->child("TGame1");
        rt::ClipRef tut = map ? map->child("Tut") : nullptr;
        panel = map && map->visible() && tut && tut->visible();
    }
    if (panel && timer->visible()) {
        timer->setVisible(false);
        giftTimerSteppedAside_ = true;
    } else if (!panel && giftTimerSteppedAside_) {
        giftTimerSteppedAside_ = false;
        timer->setVisible(true);
    }
}

} // namespace qv::shell
