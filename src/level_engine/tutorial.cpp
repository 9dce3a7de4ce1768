// The level-1 tutorial: localised pages over the scene when the bar first slides in, while no level has
// ever been completed; the countdown waits while they show.

#include "level_engine/clip_util.h"
#include "level_engine/level_controller.h"

namespace qv::level_engine {

void LevelController::tutorialCheck() {
    level_api::ShellAccess* s = shell();
    if (!s || s->Tut_level() != 0 || puzzle20 != 0) return;
    rt::ClipRef t = scene("Tutorial");
    if (!t) return;
    t->gotoAndStop(2);
    showLanguage(t->child("txt"), s->Language());
    heldByTutorial_ = true;
    runCountdown();
}

void LevelController::ShowTutorial() {
    rt::ClipRef t = scene("Tutorial");
    if (!t) return;
    int before = t->currentFrame();
    int last = t->totalFrames();
    if (before == 1 || before == last) return; // idle or over: nothing to page
    t->gotoAndStop(before + 1);
    int f = t->currentFrame();
    std::string lang = shellLanguage();
    if (f != last) {
        showLanguage(t->child("txt"), lang);
        if (f == 7) showLanguage(t->child("txt1"), lang);
        return;
    }
    puzzle20 = 1;
    setProgress("puzzle20", 1);
    heldByTutorial_ = false;
    runCountdown();
}

} // namespace qv::level_engine
