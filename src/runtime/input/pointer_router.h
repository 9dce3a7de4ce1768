#pragma once
// Routes the pointer (the finger; the mouse in the window) into the display tree: press, release,
// tap (press and release on the same target), release outside, moves and the dragged clip.

#include <memory>

#include "runtime/display/stage.h"

namespace qv::rt {

class PointerRouter {
  public:
    explicit PointerRouter(Stage& stage);

    // Stage coordinates. Each event goes to the clip under the pointer and bubbles up through its
    // ancestors (PointerEvent::stopped ends that); with nothing under the pointer the stage's root hears it.
    void down(double x, double y); // "mouseDown"
    void move(double x, double y); // the dragged clip follows, then "mouseMove"
    // "mouseUp" where the pointer is, then "click" when that is the pressed target, else "releaseOutside"
    // to the pressed target.
    void up(double x, double y);
    // The pointer left the stage: every clip on stage that listens for "mouseLeave" hears it.
    void leave();

    // The clip that a press at this stage point would reach, or null when it would reach only the stage
    // itself or input is switched off: the topmost visible clip under the point (later children above
    // earlier ones, a clip's children above its own shape and text box), then the mouse switches: a clip
    // with mouseEnabled off passes the hit on, to a clip below it or else to its nearest enabled ancestor;
    // an ancestor with mouseChildren off takes the hits of everything below it; a clip with both off
    // (Clip::setInputEnabled(false)) and everything below it take no hits at all.
    ClipRef hitTarget(double x, double y) const;
    bool isDown() const { return down_; }
    // The target of the press in progress, null when none.
    ClipRef pressed() const { return pressed_.lock(); }

  private:
    void track(double x, double y);
    void bubble(const char* type, Clip& target);

    Stage& stage_;
    std::weak_ptr<Clip> pressed_;
    bool down_ = false;
};

} // namespace qv::rt
