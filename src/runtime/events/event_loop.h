#pragma once
// The one-thread event loop: a clock (real or manual), timeouts and intervals with handles, frame ticks
// at 30 per second, per-tick listeners and tweens. Everything that runs later belongs to an Owner;
// destroying or clearing the owner cancels all of it, so a callback never reaches a freed object.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace qv::rt {

using TimerId = uint32_t; // 0 is "no timer"

class EventLoop;

// A scope that timers, intervals, tweens and tick listeners belong to.
class Owner {
  public:
    explicit Owner(EventLoop& loop, std::string name = {});
    ~Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    // Cancels everything this owner started; the owner stays usable.
    void cancelAll();
    EventLoop& loop() const { return *loop_; }
    uint64_t id() const { return id_; }
    const std::string& name() const { return name_; }

  private:
    EventLoop* loop_;
    uint64_t id_;
    std::string name_;
};

// Easing of a tween: maps progress 0..1 to 0..1.
using Ease = double (*)(double);
double easeQuadOut(double t); // the tweening facility's default
double easeLinear(double t);
double easeQuadIn(double t);
double easeQuadInOut(double t);

// One tweened property: get/set of a double, and a key that identifies "this property of this
// object" so that a second tween on it replaces the first.
struct TweenProp {
    const void* target = nullptr;
    std::string prop;
    std::function<double()> get;
    std::function<void(double)> set;
    std::weak_ptr<void> alive; // when set and expired, the tween ends silently
};

class EventLoop {
  public:
    static constexpr double kFrameMs = 1000.0 / 30.0;

    explicit EventLoop(bool manualClock);
    ~EventLoop();

    bool manual() const { return manual_; }
    // Milliseconds since the loop was made (the manual clock starts at 0).
    double now() const;
    uint64_t frameCount() const { return frames_; }

    TimerId setTimeout(Owner& owner, double ms, std::function<void()> fn);
    TimerId setInterval(Owner& owner, double ms, std::function<void()> fn);
    // Clearing 0, a stale handle or one already cleared is harmless.
    void clear(TimerId id);
    // Clears what `handle` holds, then starts a new interval into it.
    void startInterval(TimerId& handle, Owner& owner, double ms, std::function<void()> fn);
    bool active(TimerId id) const { return timers_.count(id) != 0; }

    // Per-tick listeners run once per frame tick after the clips advanced. The same key twice
    // registers once.
    void addTickListener(Owner& owner, const void* key, std::function<void()> fn);
    void removeTickListener(const void* key);
    bool hasTickListener(const void* key) const;

    // Tween `p` from its current value to `to` over `seconds`; a running tween of the same target and
    // property is replaced and its completion never runs.
    void tween(Owner& owner, TweenProp p, double to, double seconds, std::function<void()> onComplete = {},
               Ease ease = easeQuadOut);
    // Ends tweens of a target (of one property when prop is not empty) without their completions.
    void killTweensOf(const void* target, const std::string& prop = {});
    bool tweening(const void* target) const;

    // What a frame tick does before the listeners: the stage's pending handlers and clip advance.
    void setFrameHook(std::function<void()> hook) { frameHook_ = std::move(hook); }
    // What a frame tick does last (drawing).
    void setRenderHook(std::function<void()> hook) { renderHook_ = std::move(hook); }

    // Manual clock: advance by ms, running timers and frame ticks in time order.
    void advance(double ms);
    // Manual clock: run exactly one frame tick (and the timers due before it).
    void advanceOneFrame();
    // Real clock: run what is due now; at most maxFrames frame ticks are caught up.
    void runDue(int maxFrames = 2);
    // Time until the next timer or frame is due (real clock), for sleeping.
    double msUntilNextEvent() const;

    void cancelOwner(uint64_t ownerId);
    // Timers, per-tick listeners and tweens of an owner still to run (what cancelAll would end).
    size_t ownedCount(uint64_t ownerId) const;
    uint64_t newOwnerId() { return ++lastOwner_; }

  private:
    struct Timer {
        TimerId id;
        uint64_t owner;
        double due;
        double interval; // 0 for a timeout
        std::function<void()> fn;
    };
    struct Listener {
        uint64_t owner;
        const void* key;
        std::function<void()> fn;
    };
    struct Tween {
        uint64_t serial;
        uint64_t owner;
        TweenProp prop;
        double from, to, start, duration;
        bool guarded; // had a liveness token when it started
        Ease ease;
        std::function<void()> done;
    };

    // Frame n is due at n thirtieths of a second after the base, computed, not summed, so that
    // the ticks keep exact times (the 30th at 1000 ms) however long the program runs.
    double nextFrameAt() const { return frameBase_ + static_cast<double>(frameSlot_) * 1000.0 / 30.0; }
    void runTimersUntil(double t);
    void frameTick();
    void updateTweens();

    bool manual_;
    double manualNow_ = 0;
    double realStart_ = 0;
    uint64_t frames_ = 0;
    double frameBase_ = 0;
    uint64_t frameSlot_ = 1;
    TimerId lastTimer_ = 0;
    uint64_t lastOwner_ = 0;
    uint64_t lastSeq_ = 0;
    uint64_t tweenSerial_ = 0;
    std::unordered_map<TimerId, Timer> timers_;
    std::multimap<std::pair<double, uint64_t>, TimerId> queue_; // (due, seq) -> id
    std::vector<Listener> listeners_;
    std::vector<Tween> tweens_;
    std::function<void()> frameHook_;
    std::function<void()> renderHook_;
};

} // namespace qv::rt
