#pragma once
// The device clock in milliseconds since the epoch, which the gift countdown measures days by. In the
// window it is the system's clock; on a manual event loop (the headless driver, tests) it starts at a
// fixed moment and moves with the loop's clock, and a script may move or set it, so that runs repeat
// exactly and a day can pass without 86400 seconds of frames.

#include "runtime/events/event_loop.h"

namespace qv::svc {

class WallClock {
  public:
    // 2024-01-01 00:00:00 UTC: where a manual clock starts.
    static constexpr double kManualStart = 1704067200000.0;

    explicit WallClock(const rt::EventLoop& loop) : loop_(loop) {}

    double nowMs() const;
    // Moves the clock by `seconds` (negative: back), as a person changing the device's time would.
    void advance(double seconds) { offset_ += seconds * 1000.0; }
    // Sets the clock to `epochMs`; it runs on from there.
    void set(double epochMs) { offset_ += epochMs - nowMs(); }

  private:
    const rt::EventLoop& loop_;
    double offset_ = 0;
};

} // namespace qv::svc
