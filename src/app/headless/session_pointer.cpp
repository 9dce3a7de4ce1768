// tap, press, release, drag and raw pointer events.
//
// A clip is touched at the centre of its on-stage bounds, through the router's ordinary hit test, so
// a script meets what a finger would. The press reaches the clip only when the hit target there is
// the clip itself or lies inside it; a target beside or above it in the tree (another clip on top,
// or an ancestor that takes its children's hits) means the clip is not reached. The pointer event
// still happens at that point, as it would for a finger, and the line fails with "covered by PATH"
// naming the clip that took it, so the outcome is the same on every run.

#include "app/headless/clip_paths.h"
#include "app/headless/clip_report.h"
#include "app/headless/session.h"

namespace qv::app::headless {

namespace {
rt::Point centre(const rt::Rect& r) {
    return rt::Point{r.x + r.w / 2, r.y + r.h / 2};
}
} // namespace

Session::Aim Session::aimAt(const std::string& path) {
    Aim aim;
    aim.clip = clipAt(path);
    if (!aim.clip->onStage()) throw CommandError("not visible (not on stage): " + path);
    for (const rt::Clip* c = aim.clip.get(); c; c = c->parent())
        if (!c->visible()) throw CommandError("not visible: " + path);
    rt::Rect b = aim.clip->stageBounds();
    if (b.empty()) throw CommandError("not visible (no area): " + path);
    aim.at = centre(b);
    if (!host_.stage().inputEnabled) {
        aim.miss = "input is off";
        return aim;
    }
    rt::ClipRef hit = router_.hitTarget(aim.at.x, aim.at.y);
    if (!hit)
        aim.miss = "not hit (nothing takes the pointer at " + compactNumber(aim.at.x) + "," +
                   compactNumber(aim.at.y) + ")";
    else if (!aim.clip->contains(hit.get()))
        aim.miss = "covered by " + pathOf(*hit, *host_.document());
    return aim;
}

rt::Point Session::centreOf(const std::string& path) {
    rt::ClipRef c = clipAt(path);
    if (!c->onStage()) throw CommandError("not on stage: " + path);
    return centre(c->stageBounds());
}

void Session::tap(const Args& a) {
    expectArgs(a, 1, 1, "tap PATH");
    Aim aim = aimAt(a[1]);
    router_.down(aim.at.x, aim.at.y);
    router_.up(aim.at.x, aim.at.y);
    if (!aim.miss.empty()) throw CommandError(aim.miss);
}

void Session::press(const Args& a) {
    expectArgs(a, 1, 1, "press PATH");
    Aim aim = aimAt(a[1]);
    router_.down(aim.at.x, aim.at.y);
    if (!aim.miss.empty()) throw CommandError(aim.miss);
}

void Session::release(const Args& a) {
    expectArgs(a, 1, 1, "release PATH");
    Aim aim = aimAt(a[1]);
    router_.up(aim.at.x, aim.at.y);
    if (!aim.miss.empty()) throw CommandError(aim.miss);
}

void Session::drag(const Args& a) {
    expectArgs(a, 2, 2, "drag PATH TO_PATH");
    Aim aim = aimAt(a[1]);
    rt::Point to = centreOf(a[2]);
    // Five moves, a frame apart, as a finger would glide: code that follows the pointer from its
    // per-frame listener sees the way, not only the end.
    constexpr int kSteps = 5;
    router_.down(aim.at.x, aim.at.y);
    for (int i = 1; i <= kSteps; ++i) {
        double t = double(i) / kSteps;
        router_.move(aim.at.x + (to.x - aim.at.x) * t, aim.at.y + (to.y - aim.at.y) * t);
        host_.loop().advanceOneFrame();
    }
    router_.up(to.x, to.y);
    if (!aim.miss.empty()) throw CommandError(aim.miss);
}

void Session::pointer(const Args& a) {
    if (a.size() == 2 && a[1] == "leave") {
        router_.leave();
        return;
    }
    expectArgs(a, 3, 3, "pointer down|move|up X Y");
    const std::string& what = a[1];
    if (what != "down" && what != "move" && what != "up")
        throw CommandError("usage: pointer down|move|up X Y");
    double x = parseNumber(a[2], "x"), y = parseNumber(a[3], "y");
    if (what == "down")
        router_.down(x, y);
    else if (what == "move")
        router_.move(x, y);
    else
        router_.up(x, y);
}

} // namespace qv::app::headless
