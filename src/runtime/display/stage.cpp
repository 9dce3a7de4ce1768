#include "runtime/display/stage.h"

#include <algorithm>

#include "runtime/events/activity_log.h"
#include "runtime/events/event_loop.h"

namespace qv::rt {

extern uint64_t g_displayTick;

namespace {
// Pending handlers are kept for every clip, on stage or not: a handler bound to the shown frame runs
// at the next tick wherever the clip is.
std::vector<std::weak_ptr<Clip>>& pendingList() {
    static std::vector<std::weak_ptr<Clip>> list;
    return list;
}
std::function<std::string()>& languageProvider() {
    static std::function<std::string()> fn;
    return fn;
}
} // namespace

Stage::Stage(EventLoop& loop) : loop_(loop), root_(Clip::createEmpty("root")) {
    root_->stage_ = this;
    loop_.setFrameHook([this] { tick(); });
}

Stage::~Stage() {
    loop_.setFrameHook(nullptr);
    root_->removeAllChildren();
    root_->stage_ = nullptr;
}

void Stage::markPending(Clip* c) {
    pendingList().push_back(c->weak_from_this());
}

void Stage::setLanguageProvider(std::function<std::string()> fn) {
    languageProvider() = std::move(fn);
}
std::string Stage::language() {
    return languageProvider() ? languageProvider()() : std::string("english");
}

void Stage::trace(const std::string& line) {
    if (traceSink_)
        traceSink_(line);
    else
        logActivity("trace", line);
}

void Stage::tick() {
    uint64_t t = ++g_displayTick;
    // 1. Handlers marked pending before this tick, in the order they were marked.
    auto list = std::move(pendingList());
    pendingList().clear();
    for (auto& w : list) {
        ClipRef c = w.lock();
        if (!c || !c->pending_) continue;
        if (c->markedTick_ >= t) {
            pendingList().push_back(w);
            continue;
        }
        c->pending_ = false;
        c->runFrameHandler(c->frame_);
    }
    // 2. Playing clips advance.
    advanceTree(*root_, t);
}

void Stage::advanceTree(Clip& c, uint64_t t) {
    ClipRef keep = c.shared_from_this();
    if (c.advancedTick_ == t) return; // moved during this tick to a part of the tree not yet walked
    c.advancedTick_ = t;
    if (c.playing_ && c.bornTick_ < t && c.markedTick_ < t && c.totalFrames() > 1) {
        int next = c.frame_ >= c.totalFrames() ? 1 : c.frame_ + 1;
        c.setFrameInternal(next, true);
        if (c.stage_ != this) return; // removed by its own handler: nothing more runs on it
    }
    std::vector<ClipRef> kids = c.children_;
    for (auto& k : kids)
        if (k->parent_ == &c) advanceTree(*k, t);
}

void Stage::movePointer(double px, double py) {
    pointer = Point{px, py};
    if (!drag) return;
    ClipRef c = drag->clip.lock();
    if (!c) {
        drag.reset();
        return;
    }
    Point local = c->parent() ? c->parent()->globalToLocal(pointer) : pointer;
    double nx = local.x - drag->grabOffset.x, ny = local.y - drag->grabOffset.y;
    if (drag->bounds) {
        nx = std::clamp(nx, drag->bounds->x, drag->bounds->right());
        ny = std::clamp(ny, drag->bounds->y, drag->bounds->bottom());
    }
    c->setPos(nx, ny);
}

} // namespace qv::rt
