// Hearts and failure inside a level: the heart break after a wrong object or a time-out, the try-once,
// time-out and lose panels, a new attempt, and the repair of a heart.

#include "level_engine/clip_util.h"
#include "level_engine/level_controller.h"

namespace qv::level_engine {

void LevelController::Breakcall_Fun() {
    // A drag that the time-out let go on ends here without an outcome: the object goes home before the
    // rebuild takes every slot's home from where its object stands.
    upFun1();
    playFrom(hud("Life_Break"), 2);
    playsound("failure");
    if (level_api::ShellAccess* s = shell()) {
        for (int j = 1; j <= 5; ++j) {
            if (s->LifeFill(j) != 0) continue;
            if (rt::ClipRef life = hud("LifeAnim")) stopAt(life->child("q" + std::to_string(j)), 1);
            s->setLifeFill(j, 1);
            s->setLifeFill_Count(s->LifeFill_Count() + 1);
            s->saveVariale();
            break;
        }
    }
    rebuildBar();
    enablefalse();
}

void LevelController::showHearts() {
    level_api::ShellAccess* s = shell();
    rt::ClipRef life = s && mcGamePlayUI ? hud("LifeAnim") : nullptr;
    if (!life) return;
    for (int j = 1; j <= 5; ++j) {
        rt::ClipRef q = life->child("q" + std::to_string(j));
        if (!q) continue;
        if (s->LifeFill(j) == 0)
            q->gotoAndStop("a2");
        else
            q->gotoAndStop(1);
    }
}

bool LevelController::timeoutPanelDue() const {
    return Fcount >= kCountdownSteps && puzzlesolved92 == 0 && !(Failmsg && Failmsg->visible());
}

void LevelController::offerTimeoutPanel() {
    puzzlesolved92 = 1;
    setProgress("puzzlesolved92", 1);
    enabletrue();
    show(TryAgain, true);
}

void LevelController::Life_BreakFun2() {
    if (rt::ClipRef lb = hud("Life_Break")) lb->stop();
    enablefalse();
    level_api::ShellAccess* s = shell();
    if (s && s->LifeFill_Count() >= 5) {
        enabletrue();
        failcall_Fun();
        return;
    }
    if (timeoutPanelDue()) {
        offerTimeoutPanel();
        return;
    }
    show(TryPanel, true);
    platform_.loop.setTimeout(owner_, record_->variants.tryPanelDelay, [this] {
        show(TryPanel, false);
        waitingPose();
        enabletrue();
        // The countdown ran on under the panel and may have ended meanwhile.
        if (timeoutPanelDue()) offerTimeoutPanel();
    });
}

void LevelController::failcall_Fun() {
    show(Failmsg, true);
    enablefalse();
    endCountdown();
    boosterOff();
    playsound("lose");
    playFrom(Failmsg ? Failmsg->child("loseMc") : nullptr, 2);
}

void LevelController::Fail_start() {
    if (rt::ClipRef lose = Failmsg ? Failmsg->child("loseMc") : nullptr) lose->stop();
    show(Failmsg, false);
    apply(record_->variants.input(Hook::Fail_start));
}

void LevelController::Fail_end() {
    enabletrue();
    if (rt::ClipRef lose = Failmsg ? Failmsg->child("loseMc") : nullptr) lose->stop();
    if (level_api::ShellAccess* s = shell()) s->ResetLevel();
}

void LevelController::TryAgain_Fun() {
    playsound("clicknew1");
    show(TryAgain, false);
    boosterOff();
    ResetFun();
}

void LevelController::ResetFun() {
    ++attempt_;
    puzzle2 = puzzle3 = puzzle1 = 0;
    puzzlesolved92 = 0;
    Fcount = 1;
    Tcount = kCountdownSteps;
    // A new attempt opens its own countdown at the end of its intro; nothing held the old one for it.
    endCountdown();
    heldByShell_ = heldByTutorial_ = false;
    if (rt::ClipRef panel = countdownPanel()) {
        panel->setVisible(false);
        panel->gotoAndStop(1);
    }
    if (rt::ClipRef a = animUI()) {
        a->gotoAndStop(1);
        playFrom(a->child("a1"), 2); // the intro again, without its first-frame script
    }
    if (rt::ClipRef bar = scene("mcContent")) {
        platform_.loop.killTweensOf(bar.get());
        bar->setY(200);
    }
    rebuildBar();
    enablefalse();
    show(Failmsg, false);
    if (variant_) variant_->reset(*this);
}

void LevelController::buy_lifeSuccess() {
    playsound("clicknew1");
    updateCoins();
    level_api::ShellAccess* s = shell();
    if (!s) return;
    // The shell still counts the heart it repairs: the highest broken one, since hearts break upward.
    int n = s->LifeFill_Count();
    if (n < 1 || n > 5) return;
    s->setLifeFill(n, 0);
    if (rt::ClipRef life = hud("LifeAnim")) playFrom(life->child("q" + std::to_string(n)), 2);
    s->saveVariale();
}

void LevelController::Buy_Life() {
    playsound("clicknew1");
    if (level_api::ShellAccess* s = shell()) s->Refill_Life2();
}

} // namespace qv::level_engine
