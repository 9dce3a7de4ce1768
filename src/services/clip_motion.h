#pragma once
// Moves of a clip along one axis over a duration, the tweening facility's default ease. A second move
// of the same clip on the same axis replaces the first, whose completion then never runs.

#include <functional>
#include <memory>

#include "runtime/display/clip.h"
#include "runtime/events/event_loop.h"

namespace qv::svc {

enum class Axis { X, Y };

inline void slideClip(rt::EventLoop& loop, rt::Owner& owner, const rt::ClipRef& clip, Axis axis, double to,
                      double seconds, std::function<void()> done = {}) {
    if (!clip) return;
    std::weak_ptr<rt::Clip> weak = clip;
    bool x = axis == Axis::X;
    rt::TweenProp p;
    p.target = clip.get();
    p.prop = std::string(1, x ? 'x' : 'y');
    p.get = [weak, x] {
        auto c = weak.lock();
        return c ? (x ? c->x() : c->y()) : 0.0;
    };
    p.set = [weak, x](double v) {
        if (auto c = weak.lock()) x ? c->setX(v) : c->setY(v);
    };
    p.alive = clip;
    loop.tween(owner, std::move(p), to, seconds, std::move(done));
}

// Ends a move at once, where it stands, without its completion.
inline void stopSlide(rt::EventLoop& loop, const rt::ClipRef& clip, Axis axis) {
    if (clip) loop.killTweensOf(clip.get(), axis == Axis::X ? "x" : "y");
}

} // namespace qv::svc
