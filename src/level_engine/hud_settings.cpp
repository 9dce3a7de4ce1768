// The HUD's coin box and booster, and the in-level settings panel with its sound and music toggles.

#include <algorithm>

#include "level_engine/clip_util.h"
#include "level_engine/level_controller.h"

namespace qv::level_engine {

void LevelController::updateCoins() {
    level_api::ShellAccess* s = shell();
    if (!s || !mcGamePlayUI) return;
    if (rt::ClipRef coin = mcGamePlayUI->child("coinT"))
        setText(coin->child("txtCoins"), std::to_string(s->totalCoins()));
}

void LevelController::gotoStore() {
    playsound("clicknew1");
    if (level_api::ShellAccess* s = shell()) s->earnCoins(0);
}

void LevelController::HideInvBox() {
    level_api::ShellAccess* s = shell();
    if (!s || inventaryitemcount <= record_->variants.booster.floor) return;
    std::string key = std::to_string(s->walkNO()) + std::to_string(inventaryitemcount);
    bool paid = false;
    rt::Value shown = s->ZSarrShownHint();
    if (shown.isArray())
        for (const rt::Value& v : shown.array()->dense)
            if (v.looseEquals(rt::Value(key))) paid = true;
    // The answer may come much later (after a video, a purchase) or after the level has gone.
    std::weak_ptr<int> alive = alive_;
    auto callback = [this, alive](bool granted) {
        if (!alive.expired()) funHintCallBackFunction(granted);
    };
    if (paid)
        s->reduceHint(callback, s->walkNO(), inventaryitemcount, 0);
    else
        s->deductHintPuzzleCoins(callback, s->walkNO(), inventaryitemcount, 0);
}

void LevelController::funHintCallBackFunction(bool granted) {
    if (!granted) return;
    updateCoins();
    ReduceInv();
}

void LevelController::slideAway(const rt::ClipRef& c) {
    if (!c) return;
    rt::Clip* raw = c.get();
    rt::TweenProp p{raw, "y", [raw] { return raw->y(); }, [raw](double v) { raw->setY(v); }, c};
    platform_.loop.tween(owner_, p, 300, 0.5, [this] { InvTween2(); });
}

void LevelController::ReduceInv() {
    const Booster& b = record_->variants.booster;
    if (inventaryitemcount <= b.floor) return;
    auto it = b.steps.find(inventaryitemcount);
    if (it == b.steps.end()) return;
    const BoosterStep& step = it->second;
    playsound("Booster");
    // Taking away the object whose reaction is showing sends the character back to waiting: no heart.
    if (rt::ClipRef a = animUI()) {
        bool showing = (step.waitingFrame && a->currentFrame() == step.waitingFrame) ||
                       (!step.waitingLabel.empty() && a->currentLabel() == step.waitingLabel);
        if (showing) {
            waitingPose();
            if (b.resetsAnimUI2)
                if (rt::ClipRef a2 = gameMc_->child("AnimUI2")) {
                    a2->gotoAndStop(1);
                    if (rt::ClipRef sub = a2->child("a1")) sub->gotoAndStop("a3");
                }
        }
    }
    enablefalse();
    for (int slot : step.slots) {
        slideAway(slotObject(slot));
        slideAway(slotBackground(slot));
    }
    inventaryitemcount -= static_cast<int>(step.slots.size());
    if (inventaryitemcount <= b.floor) boosterOff();
}

void LevelController::settings_fun() {
    rt::ClipRef panel = mcSettings_;
    rt::ClipRef holder = scene("Smc");
    if (!panel || !holder || panel->parent() == holder.get()) return;
    holder->addChild(panel);
    playsound("clicknew1");
    // Closing lets the countdown go again; it runs then only where it ran now: not during the intro,
    // a tutorial page, the banner or the lose panel.
    heldBySettings_ = true;
    runCountdown();
    rt::ClipRef mute = panel->child("btnMute"), music = panel->child("btnMute1"),
                close = panel->child("close_sound");
    gameMc_->setRef("btnMute", mute);
    gameMc_->setRef("btnMute1", music);
    gameMc_->setRef("close_sound", close);
    gameMc_->setRef("Levelskip", panel->child("Levelskip"));
    if (objCommon) objCommon->Menupausegame();
    level_api::ShellAccess* s = shell();
    stopAt(mute, s && !s->effctsound() ? 2 : 1);
    stopAt(music, s && !s->bgsoundon() ? 2 : 1);
    if (mute) mute->addEventListener(rt::ev::Click, this, [this](rt::PointerEvent&) { soundActions(); });
    if (music) music->addEventListener(rt::ev::Click, this, [this](rt::PointerEvent&) { BgsoundActions(); });
    if (close)
        close->addEventListener(rt::ev::MouseDown, this, [this](rt::PointerEvent&) { close_setting(); });
    // The rate button takes the panel off the stage itself (before the store opens): that closes it too,
    // whether or not opening the store sends the game to the background.
    if (rt::ClipRef rate = panel->child("rate_btn"))
        rate->addEventListener(rt::ev::MouseDown, this, [this](rt::PointerEvent&) {
            if (mcSettings_ && !mcSettings_->parent()) settingsLeft();
        });
}

void LevelController::close_setting() {
    if (objCommon) objCommon->pausevar = false;
    if (mcSettings_) mcSettings_->removeFromParent();
    settingsLeft();
}

void LevelController::settingsLeft() {
    heldBySettings_ = false;
    runCountdown();
}

void LevelController::soundActions() {
    playsound("clicknew1");
    level_api::ShellAccess* s = shell();
    if (!s) return;
    s->setEffctsound(!s->effctsound());
    // effectfun: the click under the new setting, so that exactly one is heard either way.
    playsound("clicknew1");
    stopAt(mcSettings_ ? mcSettings_->child("btnMute") : nullptr, s->effctsound() ? 1 : 2);
}

void LevelController::BgsoundActions() {
    playsound("clicknew1");
    level_api::ShellAccess* s = shell();
    if (!s) return;
    s->setBgsoundon(!s->bgsoundon());
    // Bgsoundfun
    playsound("clicknew1");
    stopAt(mcSettings_ ? mcSettings_->child("btnMute1") : nullptr, s->bgsoundon() ? 1 : 2);
    gamesound();
}

} // namespace qv::level_engine
