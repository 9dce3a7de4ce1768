// The first-run hint overlay and the gift countdown over a running level: what the shell lays over
// a screen must leave the screen's own controls and panels to the player.

#include <memory>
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
    // The countdown's own visibility stays the daily gift's; this only takes it away for as long as a
    // panel of the level, or the level map's own tutorial with its veil, shows, and gives it back
    // afterwards on the screen where it stepped aside.
    // The loop may run a copy of the listener, so what it remembers lives beside it, not in it.
    auto steppedAsideOn = std::make_shared<std::string>();
    env_.loop.addTickListener(owner_, &kGiftGateKey, [this, steppedAsideOn]() {
        rt::ClipRef timer = doc_ ? doc_->child("GiftTimer") : nullptr;
        if (!timer) {
            steppedAsideOn->clear();
            return;
        }
        const std::string label = doc_->currentLabel();
        bool panel = false;
        if (label == "game page") {
            level_api::LevelAccess* l = level();
            panel = l && l->panelShowing();
        } else if (label == "gameselection") {
            rt::ClipRef map = doc_->child("TGame1");
            rt::ClipRef tut = map ? map->child("Tut") : nullptr;
            panel = map && map->visible() && tut && tut->visible();
        }
        if (panel && timer->visible()) {
            timer->setVisible(false);
            *steppedAsideOn = label;
        } else if (!panel && !steppedAsideOn->empty()) {
            if (label == *steppedAsideOn) timer->setVisible(true);
            steppedAsideOn->clear();
        }
    });
}

} // namespace qv::shell
