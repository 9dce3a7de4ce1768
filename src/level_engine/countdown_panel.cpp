// The countdown panel `Stillo_panel`: its opening once the intro has ended, the 1000 ms tick that
// counts 179 steps down, the end of the countdown, and the stop and restart the shell asks for.

#include "level_engine/clip_util.h"
#include "level_engine/level_controller.h"

namespace qv::level_engine {

rt::ClipRef LevelController::releaseBtn() const {
    rt::ClipRef panel = countdownPanel();
    rt::ClipRef r = panel ? panel->child("Release_btn") : nullptr;
    if (panel && !r) trace("missing child: Stillo_panel.Release_btn");
    return r;
}

void LevelController::startCountdownInterval() {
    // Into the one handle: an interval still held there goes first, so two never count at once.
    platform_.loop.startInterval(Fid, owner_, 1000, [this] { StilloTimer(); });
}

void LevelController::runCountdown() {
    if (countdownOn_ && !heldByShell_ && !heldBySettings_ && !heldByTutorial_) {
        // A running interval keeps its beat: letting go of a hold that stopped nothing changes nothing.
        if (!platform_.loop.active(Fid)) startCountdownInterval();
    } else {
        platform_.loop.clear(Fid);
    }
}

void LevelController::endCountdown() {
    countdownOn_ = false;
    platform_.loop.clear(Fid);
}

void LevelController::Timestoped() {
    heldByShell_ = true;
    runCountdown();
}

void LevelController::TimeCalled() {
    heldByShell_ = false;
    runCountdown();
}

void LevelController::StilloPanelFun() {
    rt::ClipRef panel = countdownPanel();
    if (!panel) return;
    rt::Clip* p = panel.get();
    for (auto& [label, frame] : panel->labels()) {
        if (label == "a1")
            panel->addFrameScript(frame - 1, [p] { p->stop(); });
        else if (label == "a2")
            panel->addFrameScript(frame - 1, [this] { Stillo_fun2(); });
    }
}

void LevelController::yes_StilloFun() {
    rt::ClipRef panel = countdownPanel();
    show(panel, true);
    platform_.loop.clear(Fid);
    Fcount = 1;
    if (record_->variants.retryResetsTcount) Tcount = kCountdownSteps;
    // It ticks from now on (counting from a2), unless an overlay opened during the intro still holds it.
    // A countdown that counts under the pause popup starts behind it too, as it did before the pause.
    countdownOn_ = true;
    if (record_->variants.countsUnderPopup) heldByShell_ = false;
    runCountdown();
    // The bar and the number open full, not as a time-out left them.
    stopAt(releaseBtn(), 1);
    if (panel) setText(panel->child("Txt"), std::to_string(Tcount));
    playFrom(panel, 1);
    apply(record_->variants.input(Hook::yes_StilloFun));
    playsound("Heaven_Stillo");
    waitingPose();
    updateCoins();
}

void LevelController::Stillo_fun2() {
    rt::ClipRef panel = countdownPanel();
    if (panel) panel->stop();
    InputCall in = record_->variants.input(Hook::Stillo_fun2);
    apply(in);
    slideIn();
    if (in == InputCall::LocksThenUnlocks) enabletrue();
    if (rt::ClipRef bar = releaseBtn()) {
        // Back to frame 1 before the end handler is bound: a bar left on its last frame by a time-out
        // would otherwise run that handler at the next tick and time the new attempt out at once.
        bar->gotoAndStop(1);
        bar->addFrameScript(lastIndex(*bar), [this] { Break_fun(); });
    }
}

void LevelController::StilloTimer() {
    std::string label = gameMc_ ? gameMc_->currentLabel() : std::string();
    if (label == "cong" || (label == "zoom1" && record_->variants.countdownStopsAtZoom1)) {
        endCountdown();
        return;
    }
    rt::ClipRef panel = countdownPanel();
    if (!panel || panel->currentLabel() != "a2") return;
    level_api::ShellAccess* s = shell();
    if (!record_->variants.countsUnderPopup && s && s->popupVisible()) return;
    rt::ClipRef text = panel->child("Txt");
    if (Fcount < kCountdownSteps) {
        ++Fcount;
        --Tcount;
        if (rt::ClipRef bar = releaseBtn()) bar->gotoAndStop(Fcount);
        setText(text, std::to_string(Tcount));
        if (Fcount == kCountdownSteps - 5) playsound("last_Timer");
        return;
    }
    endCountdown();
    if (record_->world != 2) return;
    // The second world closes a countdown that a penalty carried to its end, whatever the bar's length.
    Fcount = kCountdownSteps;
    Tcount = 0;
    if (rt::ClipRef bar = releaseBtn()) bar->gotoAndStop(bar->totalFrames());
    setText(text, "0");
}

void LevelController::Break_fun() {
    if (rt::ClipRef bar = releaseBtn()) bar->stop();
    rt::ClipRef panel = countdownPanel();
    rt::ClipRef a = animUI();
    if (!panel || panel->currentLabel() != "a2" || !a || a->currentLabel() == record_->winLabel) return;
    endCountdown();
    slideOut();
    a->gotoAndStop("a5");
}

} // namespace qv::level_engine
