// The second world: glow spots that light while an object is dragged, the wrong mark and the
// ten-second penalty of a drop on a tested spot.

#include "level_engine/clip_util.h"
#include "level_engine/level_controller.h"

namespace qv::level_engine {

rt::ClipRef LevelController::glowSpot(int n) const {
    rt::ClipRef glow = gameMc_ ? gameMc_->child("Glow") : nullptr;
    rt::ClipRef spot = glow ? glow->child("glow" + std::to_string(n)) : nullptr;
    if (!spot) trace("missing child: Glow.glow" + std::to_string(n));
    return spot;
}

void LevelController::resetSpots() {
    for (int n = 1; n <= record_->glowSpots->spotCount; ++n)
        if (rt::ClipRef spot = glowSpot(n)) {
            spot->gotoAndStop(1);
            show(spot->child("wrong"), false);
        }
}

void LevelController::darkSpots() {
    for (int n = 1; n <= record_->glowSpots->spotCount; ++n)
        stopAt(glowSpot(n), 1);
}

void LevelController::lightSpots(int frame) {
    auto it = record_->glowSpots->litSpots.find(frame);
    if (it == record_->glowSpots->litSpots.end()) return;
    for (int n : it->second)
        playFrom(glowSpot(n), 2);
}

bool LevelController::testSpots(rt::Clip& object) {
    auto it = record_->glowSpots->testedSpots.find(CFrameL);
    if (it == record_->glowSpots->testedSpots.end()) return false;
    for (int n : it->second) {
        rt::ClipRef spot = glowSpot(n);
        if (!spot || !object.hitTestObject(*spot)) continue;
        bool lock = record_->variants.wrongSpotLocksInput;
        if (lock) enablefalse();
        rt::ClipRef mark = spot->child("wrong");
        show(mark, true);
        TimeReduce();
        std::weak_ptr<rt::Clip> weak = mark;
        platform_.loop.setTimeout(owner_, 500, [this, weak, lock] {
            show(weak.lock(), false);
            if (lock) enabletrue();
        });
        return true;
    }
    return false;
}

void LevelController::TimeReduce() {
    if (Tcount > 10) {
        Fcount += 10;
        Tcount -= 10;
        if (rt::ClipRef pop = hud("Time_Txt")) {
            pop->gotoAndStop(1);
            if (rt::ClipRef t = pop->child("Txt")) setText(t->child("txt"), "-10");
            pop->play();
        }
        return;
    }
    // Ten seconds or less: one tick before the end, so that the countdown ends at its next ticks.
    Fcount = kCountdownSteps - 1;
    Tcount = 2;
}

} // namespace qv::level_engine
