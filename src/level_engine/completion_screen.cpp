// Completion: the level-complete banner at zoom1, then at cong the stars and score by the level clock,
// the completion panel and the hand-over to the shell; and the panel's play-again button.

#include "level_engine/clip_util.h"
#include "level_engine/level_controller.h"

namespace qv::level_engine {

// The limits are inclusive: 300 seconds earn 3 stars, 301 earn 2, 900 earn 1 and 901 none. A skip
// is tested first, so a level skipped after 40 seconds still gets 0.
int LevelController::starsFor(int seconds, bool skipped) {
    if (skipped) return 0;
    if (seconds <= 300) return 3;
    if (seconds <= 600) return 2;
    if (seconds <= 900) return 1;
    return 0;
}

int LevelController::scoreFor(int stars) {
    switch (stars) {
    case 3:
        return 10000;
    case 2:
        return 5000;
    case 1:
        return 2500;
    // No stars still score 1000, and so does a skipped level.
    default:
        return 1000;
    }
}

void LevelController::zoom1Handler() {
    if (!LevelPanel) return;
    LevelPanel->addFrameScript(0, [this] { LevelC_start(); });
    LevelPanel->addFrameScript(lastIndex(*LevelPanel), [this] { Levelc_end(); });
}

void LevelController::LevelC_start() {
    LevelPanel->stop();
    LevelPanel->setVisible(true);
    // puzzlesolved91 becomes 1 when the banner has played to its end; from then on entering zoom1
    // goes straight to cong. On the first showing, input stays locked until Levelc_end() unlocks
    // it.
    if (puzzlesolved91 <= 0) {
        LevelPanel->gotoAndPlay(2);
        enablefalse();
        return;
    }
    endCountdown();
    gameMc_->gotoAndStop("cong");
}

void LevelController::Levelc_end() {
    LevelPanel->stop();
    enabletrue();
    puzzlesolved91 = 1;
    setProgress("puzzlesolved91", 1);
    endCountdown();
    gameMc_->gotoAndStop("cong");
}

void LevelController::congHandler() {
    level_api::ShellAccess* s = shell();
    enabletrue();
    mcGameCong = s ? s->getClass("sgameCong") : nullptr;
    if (mcGameCong) {
        mcGameCong->setName("mcGameCong");
        if (rt::ClipRef into = scene("congUI")) into->addChild(mcGameCong);
    }
    // Both references are set even when null, so those of an earlier completion are replaced.
    gameMc_->setRef("mcGameCong", mcGameCong);
    rt::ClipRef score1 = mcGameCong ? mcGameCong->child("score1") : nullptr;
    gameMc_->setRef("score1", score1);
    soundoff();
    removel();
    clean();
    // Worked out before resets() is called. With 450 seconds and no skip, stars is 2, the panel
    // shows 5000 and shared_object() receives 5000. congStars_ keeps the 2 for CongSript(), which
    // runs only when congMc reaches its last frame.
    int stars = starsFor(timeCount, s && s->lskipvar());
    congStars_ = stars;
    if (s) s->setStarCount(stars);
    scoreValue = scoreFor(stars);
    rt::ClipRef cong = mcGameCong ? mcGameCong->child("congMc") : nullptr;
    if (cong) {
        rt::Clip* c = cong.get();
        c->addFrameScript(0, [c] {
            c->stop();
            c->gotoAndPlay(2);
        });
        c->addFrameScript(lastIndex(*c), [this] { cong_fun2(); });
    }
    setText(score1, std::to_string(static_cast<int>(scoreValue)));
    if (s) s->shared_object(s->walkNO(), scoreValue);
    resets();
    clean();
}

void LevelController::cong_fun2() {
    rt::ClipRef cong = mcGameCong ? mcGameCong->child("congMc") : nullptr;
    if (!cong) return;
    cong->stop();
    // The button is looked up when the animation has reached its last frame, and the shell's
    // Conglistener() is called after the panel's own set-up.
    if (rt::ClipRef again = cong->child("playagnbtn1"))
        again->addEventListener(rt::ev::Click, this, [this](rt::PointerEvent&) { Cong_playagnfn(); });
    CongSript();
    if (level_api::ShellAccess* s = shell()) s->Conglistener();
}

// With congStars_ at 2, st1 and st2 are shown and st3 is hidden; at 0 all three are hidden.
void LevelController::CongSript() {
    rt::ClipRef cong = mcGameCong ? mcGameCong->child("congMc") : nullptr;
    rt::ClipRef star = cong ? cong->child("star") : nullptr;
    if (!star) return;
    // The stars handed to the shell at cong; the star clips not earned are hidden.
    for (int k = 1; k <= 3; ++k)
        show(star->child("st" + std::to_string(k)), k <= congStars_);
}

void LevelController::Cong_playagnfn() {
    playsound("clicknew1");
    // The shell is told first, before the level's sound, listeners and progress are cleared;
    // moving to "empty" comes last.
    if (level_api::ShellAccess* s = shell()) s->playAgainFun();
    soundoff();
    removel();
    resets();
    clean();
    gameMc_->gotoAndStop("empty");
}

} // namespace qv::level_engine
