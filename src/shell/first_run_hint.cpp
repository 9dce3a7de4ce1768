// The first-run hint overlay and the gift countdown over a running level: what the shell lays over
// a screen must leave the screen's own controls and panels to the player.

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
    // panel of the level shows, and gives it back afterwards.
    // This runs every frame tick: off the game page it returns before it looks anything up.
    rt::ClipRef timer = doc_ && doc_->currentLabel() == "game page" ? doc_->child("GiftTimer") : nullptr;
    if (!timer) {
        giftTimerSteppedAside_ = false;
        return;
    }
    level_api::LevelAccess* l = level();
    bool panel = l && l->panelShowing();
    if (panel && timer->visible()) {
        timer->setVisible(false);
        giftTimerSteppedAside_ = true;
    } else if (!panel && giftTimerSteppedAside_) {
        giftTimerSteppedAside_ = false;
        timer->setVisible(true);
    }
}

} // namespace qv::shell
