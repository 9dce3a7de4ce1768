/*
 * Drives timers, tick listeners, tweens and the frame and render hooks from one clock, either the
 * steady clock or a manual one that moves only as frames and timers are stepped. A frame is
 * preceded by the timers due up to its time, then runs the frame hook, listeners, tweens and
 * render hook in that order. Cancelled listeners and tweens are only marked dead and are compacted
 * later in the frame, so callbacks may cancel while a list is being walked. Timers, listeners and
 * tweens carry an owner id, and destroying the Owner cancels what it still has.
 */
#include "runtime/events/event_loop.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace qv::rt {

namespace {
double steadyMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

double easeQuadOut(double t) {
    return -t * (t - 2.0);
}
double easeLinear(double t) {
    return t;
}
double easeQuadIn(double t) {
    return t * t;
}
double easeQuadInOut(double t) {
    // The second half mirrors the first: 0.25 gives 0.125 and 0.75 gives 0.875.
    t *= 2.0;
    if (t < 1.0) return 0.5 * t * t;
    t -= 1.0;
    return -0.5 * (t * (t - 2.0) - 1.0);
}

Owner::Owner(EventLoop& loop, std::string name)
    : loop_(&loop), id_(loop.newOwnerId()), name_(std::move(name)) {}
Owner::~Owner() {
    // Goes through the stored pointer, so the loop must outlive its owners.
    loop_->cancelOwner(id_);
}
void Owner::cancelAll() {
    loop_->cancelOwner(id_);
}

EventLoop::EventLoop(bool manualClock) : manual_(manualClock), realStart_(steadyMs()) {}
EventLoop::~EventLoop() = default;

double EventLoop::now() const {
    return manual_ ? manualNow_ : steadyMs() - realStart_;
}

TimerId EventLoop::setTimeout(Owner& owner, double ms, std::function<void()> fn) {
    TimerId id = ++lastTimer_;
    // 0 means "no timer" to clear(), so a wrapped counter skips it.
    if (id == 0) id = ++lastTimer_;
    double due = now() + std::max(0.0, ms);
    timers_[id] = Timer{id, owner.id(), due, 0, std::move(fn)};
    // The sequence number makes timers with the same due time run in the order they were set.
    queue_.emplace(std::make_pair(due, ++lastSeq_), id);
    return id;
}

TimerId EventLoop::setInterval(Owner& owner, double ms, std::function<void()> fn) {
    TimerId id = ++lastTimer_;
    if (id == 0) id = ++lastTimer_;
    // An interval of 0 marks a one-shot in runTimersUntil, so a repeating timer gets at least 1
    // ms.
    double iv = std::max(1.0, ms);
    double due = now() + iv;
    timers_[id] = Timer{id, owner.id(), due, iv, std::move(fn)};
    queue_.emplace(std::make_pair(due, ++lastSeq_), id);
    return id;
}

void EventLoop::clear(TimerId id) {
    // The queue entry stays behind; runTimersUntil discards it when the id is no longer found.
    if (id != 0) timers_.erase(id);
}

void EventLoop::startInterval(TimerId& handle, Owner& owner, double ms, std::function<void()> fn) {
    clear(handle);
    handle = setInterval(owner, ms, std::move(fn));
}

void EventLoop::addTickListener(Owner& owner, const void* key, std::function<void()> fn) {
    if (hasTickListener(key)) return;
    listeners_.push_back(Listener{owner.id(), key, std::move(fn)});
}

void EventLoop::removeTickListener(const void* key) {
    for (auto& l : listeners_)
        if (l.key == key) l.fn = nullptr; // compacted after the tick, so removal inside a listener is safe
}

bool EventLoop::hasTickListener(const void* key) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const Listener& l) { return l.key == key && l.fn; });
}

void EventLoop::tween(Owner& owner, TweenProp p, double to, double seconds, std::function<void()> onComplete,
                      Ease ease) {
    // The tween being replaced never runs its completion, and the new one starts from the value it
    // had reached.
    killTweensOf(p.target, p.prop);
    double from = p.get ? p.get() : 0.0;
    // Recorded before p is moved away: a target given no alive guard also reads as expired, and
    // updateTweens could not tell that from one that has died.
    bool guarded = !p.alive.expired();
    tweens_.push_back(Tween{++tweenSerial_, owner.id(), std::move(p), from, to, now(),
                            std::max(0.0, seconds) * 1000.0, guarded, ease ? ease : easeQuadOut,
                            std::move(onComplete)});
}

void EventLoop::killTweensOf(const void* target, const std::string& prop) {
    // An empty prop matches all properties of the target. Serial 0 marks the tween dead.
    for (auto& t : tweens_)
        if (t.prop.target == target && (prop.empty() || t.prop.prop == prop)) t.serial = 0;
}

bool EventLoop::tweening(const void* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const Tween& t) { return t.serial != 0 && t.prop.target == target; });
}

void EventLoop::cancelOwner(uint64_t ownerId) {
    for (auto it = timers_.begin(); it != timers_.end();) {
        if (it->second.owner == ownerId)
            it = timers_.erase(it);
        else
            ++it;
    }
    for (auto& l : listeners_)
        if (l.owner == ownerId) l.fn = nullptr;
    for (auto& t : tweens_)
        if (t.owner == ownerId) t.serial = 0;
}

size_t EventLoop::ownedCount(uint64_t ownerId) const {
    size_t n = 0;
    for (auto& [id, t] : timers_)
        n += t.owner == ownerId;
    for (auto& l : listeners_)
        n += l.owner == ownerId && l.fn;
    for (auto& t : tweens_)
        n += t.owner == ownerId && t.serial != 0;
    return n;
}

void EventLoop::runTimersUntil(double t) {
    while (!queue_.empty()) {
        auto it = queue_.begin();
        if (it->first.first > t) break;
        double due = it->first.first;
        TimerId id = it->second;
        queue_.erase(it);
        auto tit = timers_.find(id);
        if (tit == timers_.end() || tit->second.due != due) continue; // cleared or re-armed
        // The manual clock stops at each due time, so a callback sees its own moment. With timers
        // at 10 and 30 and t at 40, now() reads 10, then 30; a 5 ms timeout set by the first is
        // due at 15 and runs between them.
        if (manual_ && manualNow_ < due) manualNow_ = due;
        std::function<void()> fn;
        if (tit->second.interval > 0) {
            fn = tit->second.fn; // keep a copy: the interval may be cleared by its own callback
            // Counted from the last due time, not from now, so lateness does not add up: a 10 ms
            // interval due at 100 but reached at 135 also runs for 110, 120 and 130.
            tit->second.due = due + tit->second.interval;
            queue_.emplace(std::make_pair(tit->second.due, ++lastSeq_), id);
        } else {
            fn = std::move(tit->second.fn);
            timers_.erase(tit);
        }
        if (fn) fn();
    }
}

void EventLoop::updateTweens() {
    if (tweens_.empty()) return;
    double t = now();
    // Callbacks may start new tweens (appended) or kill others; iterate by index over a snapshot size.
    size_t n = tweens_.size();
    std::vector<uint64_t> finished;
    for (size_t i = 0; i < n; ++i) {
        Tween& tw = tweens_[i];
        if (tw.serial == 0) continue;
        if (tw.guarded && tw.prop.alive.expired()) {
            tw.serial = 0;
            continue;
        }
        // A zero duration finishes at the first update, without dividing by it.
        double p = tw.duration <= 0 ? 1.0 : std::min(1.0, (t - tw.start) / tw.duration);
        double v = tw.from + (tw.to - tw.from) * tw.ease(p);
        if (p >= 1.0) v = tw.to;
        if (tw.prop.set) tw.prop.set(v);
        if (p >= 1.0) finished.push_back(tw.serial);
    }
    // Completions run one after another; one that replaces or kills another finished tween before its
    // completion ran cancels that completion too.
    for (uint64_t serial : finished) {
        // Looked up by serial, since an earlier completion may have appended tweens and moved the
        // storage; a killed one has serial 0 and is not found.
        auto it =
            std::find_if(tweens_.begin(), tweens_.end(), [&](const Tween& x) { return x.serial == serial; });
        if (it == tweens_.end()) continue;
        it->serial = 0;
        std::function<void()> done = std::move(it->done);
        if (done) done();
    }
    tweens_.erase(
        std::remove_if(tweens_.begin(), tweens_.end(), [](const Tween& x) { return x.serial == 0; }),
        tweens_.end());
}

void EventLoop::frameTick() {
    ++frames_;
    if (frameHook_) frameHook_();
    // Listeners added during this tick lie beyond n and wait for the next frame.
    size_t n = listeners_.size();
    for (size_t i = 0; i < n && i < listeners_.size(); ++i) {
        if (!listeners_[i].fn) continue;
        auto fn = listeners_[i].fn; // a listener may remove itself
        fn();
    }
    listeners_.erase(
        std::remove_if(listeners_.begin(), listeners_.end(), [](const Listener& l) { return !l.fn; }),
        listeners_.end());
    updateTweens();
    if (renderHook_) renderHook_();
}

void EventLoop::advance(double ms) {
    double end = manualNow_ + std::max(0.0, ms);
    while (true) {
        double nextFrame = nextFrameAt();
        // A frame falling exactly on end still runs, after the timers due at that same time.
        if (nextFrame > end) {
            runTimersUntil(end);
            manualNow_ = end;
            return;
        }
        runTimersUntil(nextFrame);
        manualNow_ = nextFrame;
        ++frameSlot_;
        frameTick();
    }
}

void EventLoop::advanceOneFrame() {
    double nextFrame = nextFrameAt();
    runTimersUntil(nextFrame);
    manualNow_ = nextFrame;
    ++frameSlot_;
    frameTick();
}

void EventLoop::runDue(int maxFrames) {
    double t = now();
    int done = 0;
    while (nextFrameAt() <= t && done < maxFrames) {
        runTimersUntil(nextFrameAt());
        ++frameSlot_;
        frameTick();
        ++done;
    }
    // With maxFrames 3 and ten frames due, three run and seven are dropped. Timers are not: those
    // due by t still run below.
    if (nextFrameAt() <= t) { // too far behind: drop frames, keep the rate
        frameBase_ = t;
        frameSlot_ = 1;
    }
    runTimersUntil(t);
}

double EventLoop::msUntilNextEvent() const {
    double t = now();
    double next = nextFrameAt();
    for (auto& [key, id] : queue_) {
        // Cleared timers leave entries in the queue, so the first one whose timer still exists is
        // the earliest.
        if (timers_.count(id)) {
            next = std::min(next, key.first);
            break;
        }
    }
    return std::max(0.0, next - t);
}

} // namespace qv::rt
