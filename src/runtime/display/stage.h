#pragma once
// The stage: the root of the display tree, the frame tick of its clips, the pending-handler list,
// the debug trace and the dragging state.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/clip.h"

namespace qv::rt {

class EventLoop;

class Stage {
  public:
    static constexpr double kWidth = 1280;
    static constexpr double kHeight = 768;

    explicit Stage(EventLoop& loop);
    ~Stage();

    EventLoop& loop() const { return loop_; }
    const ClipRef& root() const { return root_; }

    // One frame tick: pending handlers marked before the tick, then playing clips advance (parents
    // before children, children in depth order; a clip created or marked during this tick does not).
    void tick();

    // Raised by every change to what the stage shows: a clip's look, frame, text or children, and by
    // anything else that draws (noteChange). A front end draws a frame only when it moved.
    uint64_t changeCount() const { return changes_; }
    void noteChange() { ++changes_; }

    // Runs right before a picture of the stage is made. What keeps itself in step with the rest of the
    // stage between ticks (an overlay that steps aside for a panel) is then right in the very picture
    // that first shows the change, not one frame later; only a picture that is made pays for it.
    void setBeforeDraw(std::function<void()> fn) { beforeDraw_ = std::move(fn); }
    void prepareDraw() {
        if (beforeDraw_) beforeDraw_();
    }

    // The debug trace: a missing child, a missing label and the game's own diagnostics.
    void trace(const std::string& line);
    void setTraceSink(std::function<void(const std::string&)> sink) { traceSink_ = std::move(sink); }

    // Mouse input of the whole stage (the rewarded video switches it off while it shows).
    bool inputEnabled = true;

    // Dragging: at most one clip follows the pointer.
    struct Drag {
        std::weak_ptr<Clip> clip;
        Point grabOffset; // pointer minus the clip's position, in the parent's coordinates
        bool lockCenter = false;
        std::optional<Rect> bounds;
    };
    std::optional<Drag> drag;
    Point pointer; // last pointer position on stage
    void movePointer(double x, double y);

    // The language key that the authored "go to the language frame" action uses.
    static void setLanguageProvider(std::function<std::string()> fn);
    static std::string language();

  private:
    friend class Clip;
    static void markPending(Clip* c);
    void advanceTree(Clip& c, uint64_t tick);

    EventLoop& loop_;
    ClipRef root_;
    std::function<void(const std::string&)> traceSink_;
    std::function<void()> beforeDraw_;
    uint64_t changes_ = 0;
};

} // namespace qv::rt
