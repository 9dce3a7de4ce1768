/*
 * Runs a tree of timeline clips: it builds them from definitions, keeps placed children and key
 * transforms in step with the current frame, runs frame handlers, and passes stage and pointer
 * events to listeners. Frame jumps go through setFrameInternal, which sets the frame, syncs the
 * children and then runs the handler. Parents own their children through ClipRef, while a child
 * holds a plain pointer to its parent that is cleared on removal. Handlers may change the tree in
 * the middle of a call, so much of the code holds a ClipRef or works on copied lists. Clips must
 * be owned by shared pointers, as shared_from_this is used throughout.
 */
#include "runtime/display/clip.h"

#include <algorithm>

#include "runtime/display/stage.h"
#include "runtime/events/activity_log.h"

namespace qv::rt {

namespace {
// Gives clips made by code a definition of their own, because the methods below read def_ without
// a null test.
std::shared_ptr<const TimelineDef> emptyDef(std::string name) {
    auto d = std::make_shared<TimelineDef>();
    d->name = std::move(name);
    return d;
}
} // namespace

// Being nested in Clip, these helpers may reach its private fields.
struct Clip::Internal {
    // Removal cancels the pending handlers of the whole subtree, on stage or not.
    static void dropPending(Clip& c) {
        c.pending_ = false;
        for (auto& k : c.children_)
            dropPending(*k);
    }
    static void trace(const Clip& c, const std::string& line) {
        if (c.stage_)
            c.stage_->trace(line);
        else
            logActivity("trace", line);
    }
};

// The tick counter that decides which clips were born during the tick in progress.
uint64_t g_displayTick = 1;

Clip::Clip() = default;
// A child can outlive its parent when someone else holds a ClipRef to it. Clearing the pointer
// keeps walks up the tree, such as stageMatrix, out of freed memory.
Clip::~Clip() {
    for (auto& c : children_)
        c->parent_ = nullptr;
}

ClipRef Clip::createEmpty(std::string name) {
    ClipRef c(new Clip());
    // Copies the name, so it has to come before the line that moves it away.
    c->def_ = emptyDef(name);
    c->name_ = std::move(name);
    c->scripts_.resize(1);
    c->authored_.assign(1, false);
    c->bornTick_ = g_displayTick;
    c->playing_ = false;
    return c;
}

ClipRef Clip::create(std::shared_ptr<const TimelineDef> def, std::shared_ptr<const SymbolSource> domain) {
    ClipRef c = build(std::move(def), std::move(domain), nullptr);
    // Skipped if set-up, for example the behaviour, has already sent the clip to another frame.
    // Placed children do not pass here; syncPlacedChildren runs their first handler.
    if (c->frame_ == 1) c->runFrameHandler(1);
    return c;
}

// Builds the clip and, through syncPlacedChildren, its whole subtree, but leaves the clip's own
// frame 1 handler to the caller. Nested children run theirs in here, so they come before their
// parent's behaviour and handler.
ClipRef Clip::build(std::shared_ptr<const TimelineDef> def, std::shared_ptr<const SymbolSource> domain,
                    const PlacementDef* placed) {
    ClipRef c(new Clip());
    c->def_ = std::move(def);
    c->domain_ = std::move(domain);
    // At least one frame, so that frame 1 has a slot even for a definition that counts none.
    int n = std::max(1, c->def_->frameCount);
    c->scripts_.resize(static_cast<size_t>(n));
    c->authored_.assign(static_cast<size_t>(n), false);
    // Slot f - 1 belongs to frame f: actions on frame 3 set slot 2. Frames outside 1 to n are
    // passed over, which keeps the index in range.
    for (auto& [f, acts] : c->def_->actions)
        if (f >= 1 && f <= n) c->authored_[static_cast<size_t>(f - 1)] = true;
    c->mouseEnabled = c->def_->mouseEnabled;
    c->mouseChildren = c->def_->mouseChildren;
    c->text_ = c->def_->fieldText;
    c->bornTick_ = g_displayTick;
    if (placed) {
        c->name_ = placed->name;
        c->x_ = placed->x;
        c->y_ = placed->y;
        c->sx_ = placed->scaleX;
        c->sy_ = placed->scaleY;
        c->rot_ = placed->rotation;
        c->alpha_ = placed->alpha;
        c->visible_ = placed->visible;
    }
    // While this is set, a script bound to the current frame is not marked pending; the caller
    // runs frame 1 right after, and it would otherwise run twice.
    c->constructing_ = true;
    c->syncPlacedChildren();
    if (placed) {
        // Sizing needs the children in place, because setWidth divides by bounds that include
        // them. With bounds 50 wide, a placed width of 100 gives a scale of 2 instead of the
        // placement's scaleX.
        if (placed->width) c->setWidth(*placed->width);
        if (placed->height) c->setHeight(*placed->height);
        // Sizing from the placement must not count as a move by code, or applyKeys would skip this
        // clip from then on.
        c->codeMoved_ = false;
    }
    // Comes after the transform and children are set, so the behaviour finds a complete clip, and
    // after the reset above, which would otherwise wipe out its own moves.
    if (c->domain_) c->domain_->attachBehaviour(*c);
    c->constructing_ = false;
    return c;
}

void Clip::changed() {
    if (stage_) stage_->noteChange();
}

void Clip::setPerspective(const Perspective& p) {
    perspective_ = p;
    changed();
}

void Clip::setFilters(std::vector<Filter> f) {
    // Replacing no filters with none is not a change; other calls are noted without comparing the
    // lists.
    if (f.empty() && filters_.empty()) return;
    filters_ = std::move(f);
    changed();
}

void Clip::setBehaviour(std::unique_ptr<Behaviour> b) {
    behaviour_ = std::move(b);
    if (behaviour_) {
        behaviour_->self_ = this;
        // During build the flag is already set and must stay so afterwards, hence the old value is
        // restored instead of false.
        bool was = constructing_;
        constructing_ = true; // frame scripts bound while attaching are not "pending": frame 1 runs next
        behaviour_->attached(*this);
        constructing_ = was;
    }
}

ClipRef Clip::childAt(int i) const {
    if (i < 0 || i >= numChildren()) return nullptr;
    return children_[static_cast<size_t>(i)];
}

ClipRef Clip::child(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

int Clip::childIndex(const Clip* c) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == c) return static_cast<int>(i);
    return -1;
}

// A clip contains itself, and null is contained nowhere. The walk goes up from `c`, so it costs
// the depth of the tree, not its size.
bool Clip::contains(const Clip* c) const {
    for (const Clip* p = c; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

void Clip::addChild(const ClipRef& c) {
    addChildAt(c, numChildren());
}

void Clip::addChildAt(const ClipRef& c, int index) {
    // Adding a clip to itself or to its own descendant would close a loop and make the recursive
    // walks endless. Such calls, and null, are ignored without a trace.
    if (!c || c.get() == this || c->contains(this)) return;
    ClipRef keep = c;
    if (c->parent_) {
        Clip* old = c->parent_;
        int oi = old->childIndex(c.get());
        // `index` refers to the list before the clip is taken out. For A, B, C and A sent to 2,
        // the erase moves C to 1, so the index drops to 1 and the result is B, A, C.
        if (old == this && oi < index) --index;
        old->children_.erase(old->children_.begin() + oi);
        old->changed();
        c->parent_ = nullptr;
        // A move within one parent keeps pending handlers and fires no stage events. A move
        // between parents counts as a removal followed by an addition.
        if (old != this) Internal::dropPending(*c);
        if (old != this && c->stage_) c->detach();
    }
    // Clamped this late because detach() may have run handlers that changed the list.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, c);
    c->parent_ = this;
    // Marks the clip as code's own: the timeline no longer removes it when a span ends, nor moves
    // it by keys, even if the timeline had placed it.
    c->placement_ = -1;
    if (stage_ && !c->stage_) c->attach(stage_);
    changed();
}

void Clip::insertPlaced(const ClipRef& c) {
    // Placed children keep the order of their placements; code-added ones stay above them.
    size_t pos = 0;
    // With placements 0, 2 and a code-added -1 in the list, placement 1 goes to position 1, giving
    // 0, 1, 2, -1. If no lower placement is present the clip goes to the bottom.
    for (size_t i = 0; i < children_.size(); ++i) {
        int p = children_[i]->placement_;
        if (p >= 0 && p < c->placement_) pos = i + 1;
    }
    int placement = c->placement_;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(pos), c);
    c->parent_ = this;
    c->placement_ = placement;
    if (stage_) c->attach(stage_);
    changed();
}

void Clip::removeChild(const ClipRef& c) {
    if (!c || c->parent_ != this) return;
    ClipRef keep = c; // alive until this call returns, even if its own handler is running
    int i = childIndex(c.get());
    children_.erase(children_.begin() + i);
    changed();
    // Cleared before detach(), so RemovedFromStage listeners see a clip that has no parent but
    // still has its stage.
    c->parent_ = nullptr;
    Internal::dropPending(*c);
    if (c->stage_) c->detach();
}

void Clip::removeFromParent() {
    if (parent_) parent_->removeChild(shared_from_this());
}

void Clip::removeAllChildren() {
    while (!children_.empty())
        removeChild(children_.back());
}

// Reorders without stage events and leaves placement_ alone. Here `index` is the final position:
// for A, B, C and A sent to 2 the result is B, C, A, unlike addChildAt.
void Clip::setChildIndex(const ClipRef& c, int index) {
    int i = childIndex(c.get());
    if (i < 0) return;
    ClipRef keep = c;
    children_.erase(children_.begin() + i);
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, keep);
    if (index != i) changed();
}

// References are weak: they do not keep a clip alive, and ref() returns null once it is gone.
// Setting a known name again replaces its target.
void Clip::setRef(const std::string& name, ClipRef c) {
    for (auto& [n, w] : refs_)
        if (n == name) {
            w = c;
            return;
        }
    refs_.emplace_back(name, c);
}

ClipRef Clip::ref(std::string_view name) const {
    for (auto& [n, w] : refs_)
        if (n == name) return w.lock();
    return nullptr;
}

void Clip::attach(Stage* s) {
    stage_ = s;
    // Children are attached first, so a parent's AddedToStage listener finds its subtree on stage.
    // The loop runs on a copy because listeners may change children_.
    for (auto& c : std::vector<ClipRef>(children_))
        c->attach(s);
    PointerEvent e;
    e.type = ev::AddedToStage;
    e.target = this;
    dispatch(e);
}

void Clip::detach() {
    pending_ = false; // removal cancels pending handlers
    for (auto& c : std::vector<ClipRef>(children_))
        c->detach();
    // Each clip of the subtree makes this test for itself, so removing an ancestor of the dragged
    // clip ends the drag too.
    if (stage_ && stage_->drag) {
        auto d = stage_->drag->clip.lock();
        if (d.get() == this) stage_->drag.reset();
    }
    PointerEvent e;
    e.type = ev::RemovedFromStage;
    e.target = this;
    dispatch(e);
    // Cleared last, so that the listeners above can still reach the stage.
    stage_ = nullptr;
}

// ---- timeline

std::string Clip::currentLabel() const {
    // Relies on labels sorted by frame. With a at 1 and b at 5, frame 4 gives "a"; before the
    // first label the result is empty.
    std::string best;
    for (auto& [l, f] : def_->labels)
        if (f <= frame_) best = l;
    return best;
}

std::string Clip::currentFrameLabel() const {
    for (auto& [l, f] : def_->labels)
        if (f == frame_) return l;
    return {};
}

// Frames start at 1, so 0 is free to mean that there is no such label.
int Clip::frameOfLabel(std::string_view label) const {
    for (auto& [l, f] : def_->labels)
        if (l == label) return f;
    return 0;
}

void Clip::play() {
    playing_ = true;
}
void Clip::stop() {
    playing_ = false;
}

void Clip::gotoAndStop(int f) {
    playing_ = false;
    setFrameInternal(f, true);
}

void Clip::gotoAndPlay(int f) {
    // Set before the jump so that the target frame's handler has the last word: a stop() there
    // stays in force.
    playing_ = true;
    setFrameInternal(f, true);
}

void Clip::gotoAndStop(std::string_view label) {
    int f = frameOfLabel(label);
    // An unknown label is traced and changes nothing, not even whether the clip is playing.
    if (f == 0) {
        Internal::trace(*this, "label not found: " + std::string(label) + " in " + def_->name);
        return;
    }
    gotoAndStop(f);
}

void Clip::gotoAndPlay(std::string_view label) {
    int f = frameOfLabel(label);
    if (f == 0) {
        Internal::trace(*this, "label not found: " + std::string(label) + " in " + def_->name);
        return;
    }
    gotoAndPlay(f);
}

// Stepping also stops the clip. On the last frame it does nothing more than that.
void Clip::nextFrame() {
    gotoAndStop(std::min(frame_ + 1, totalFrames()));
}
void Clip::prevFrame() {
    gotoAndStop(std::max(frame_ - 1, 1));
}

void Clip::setFrameInternal(int f, bool runScript) {
    // Jumps past the end land on the last frame: 99 in a clip of 10 frames shows frame 10. Frames
    // in between are not visited and their handlers do not run.
    f = std::clamp(f, 1, std::max(1, totalFrames()));
    if (f == frame_) return; // the frame already shown runs nothing
    // A frame by itself draws nothing: only what the timeline places, moves or captions on it does, and
    // a looping animation spends most of its frames standing still.
    if (!def_->frameTexts.empty() && captionOf(f) != captionOf(frame_)) changed();
    // Must be set before syncPlacedChildren, which picks spans and keys by frame_.
    frame_ = f;
    pending_ = false; // leaving the frame drops the mark
    ClipRef keep = shared_from_this();
    syncPlacedChildren();
    // Handlers run during the sync may have sent this clip elsewhere. That jump ran its own
    // handler, so the one for `f` is dropped.
    if (runScript && frame_ == f) runFrameHandler(f);
}

// `index0` counts from 0, so 0 is frame 1. An index outside the timeline is ignored.
void Clip::addFrameScript(int index0, std::function<void()> fn) {
    if (index0 < 0 || index0 >= static_cast<int>(scripts_.size())) return;
    scripts_[static_cast<size_t>(index0)] = std::move(fn);
    // A script from code replaces the definition's actions for this frame, and clearing the script
    // later does not bring them back.
    authored_[static_cast<size_t>(index0)] = false;
    // Handlers run on arrival at a frame, and this one is already showing, so the clip is marked
    // and handed to the stage instead.
    if (index0 + 1 == frame_ && !constructing_) {
        pending_ = true;
        markedTick_ = g_displayTick;
        Stage::markPending(this);
    }
}

void Clip::clearFrameScript(int index0) {
    if (index0 < 0 || index0 >= static_cast<int>(scripts_.size())) return;
    scripts_[static_cast<size_t>(index0)] = nullptr;
    authored_[static_cast<size_t>(index0)] = false;
    if (index0 + 1 == frame_) pending_ = false;
}

bool Clip::hasFrameScript(int index0) const {
    if (index0 < 0 || index0 >= static_cast<int>(scripts_.size())) return false;
    return scripts_[static_cast<size_t>(index0)] != nullptr || authored_[static_cast<size_t>(index0)];
}

void Clip::runFrameHandler(int f) {
    // Frame 0 would wrap to a huge index here, which the size test below turns away.
    size_t i = static_cast<size_t>(f - 1);
    if (i >= scripts_.size()) return;
    ClipRef keep = shared_from_this(); // a handler may remove or drop this clip
    if (scripts_[i]) {
        auto fn = scripts_[i]; // a handler may rebind its own slot
        fn();
        return;
    }
    if (!authored_[i]) return;
    auto it = def_->actions.find(f);
    if (it == def_->actions.end()) return;
    for (const FrameAction& a : it->second) {
        if (frame_ != f) return; // an earlier action moved the clip on
        switch (a.kind) {
        case FrameAction::Kind::Stop:
            stop();
            break;
        case FrameAction::Kind::Play:
            play();
            break;
        case FrameAction::Kind::GotoAndStop:
            gotoAndStop(a.frame);
            break;
        case FrameAction::Kind::GotoAndPlay:
            gotoAndPlay(a.frame);
            break;
        case FrameAction::Kind::GotoLabelStop:
            gotoAndStop(a.label);
            break;
        case FrameAction::Kind::GotoLabelPlay:
            gotoAndPlay(a.label);
            break;
        case FrameAction::Kind::GotoLanguageLabel: {
            // Stops first, so the clip halts even if it has no label for the language. The lookup
            // beforehand avoids a "label not found" trace in that case.
            stop();
            std::string lang = Stage::language();
            if (frameOfLabel(lang)) gotoAndStop(lang);
            break;
        }
        }
    }
}

// Brings the placed children in line with frame_: drops those out of span, creates those just
// entered, applies keys, then runs the first handlers of the new ones. Clips added by code are
// left alone.
void Clip::syncPlacedChildren() {
    const auto& pl = def_->children;
    if (pl.empty()) return;
    spanEntered_.resize(pl.size(), false);
    auto inSpan = [&](size_t p) { return frame_ >= pl[p].firstFrame && frame_ <= pl[p].lastFrame; };
    // Remove placed children whose span no longer holds the frame.
    for (size_t i = 0; i < children_.size();) {
        ClipRef c = children_[i];
        int p = c->placement_;
        if (p >= 0 && !inSpan(static_cast<size_t>(p))) {
            children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(i));
            changed();
            c->parent_ = nullptr;
            Internal::dropPending(*c);
            if (c->stage_) c->detach();
            // `i` stays put, since the erase moved the next child into this position.
            continue;
        }
        ++i;
    }
    // Leaving a span arms it again. For span 3 to 5: created on 3, removed by code on 4, still
    // absent on 5; frame 6 clears the flag, and a jump back to 3 creates a new clip.
    for (size_t p = 0; p < pl.size(); ++p)
        if (!inSpan(p)) spanEntered_[p] = false;
    // Create the ones whose span has just been entered. One that code removed during the span stays away
    // until the span is entered again.
    std::vector<ClipRef> made;
    for (size_t p = 0; p < pl.size(); ++p) {
        const PlacementDef& d = pl[p];
        if (!inSpan(p) || spanEntered_[p]) continue;
        spanEntered_[p] = true;
        std::shared_ptr<const TimelineDef> sym = domain_ ? domain_->findSymbol(d.symbol) : nullptr;
        if (!sym) continue; // validated at load; a clip made by code has no domain
        ClipRef c = Clip::build(sym, domain_, &d);
        c->placement_ = static_cast<int>(p);
        insertPlaced(c);
        made.push_back(c);
    }
    // Covers old and new children alike, so a new one already has its transform for this frame
    // when its handler runs.
    applyKeys();
    // The new children's frame-1 handlers run once all of them stand in place, so that a handler sees its
    // parent and siblings, and what it does to its own look (hiding itself, moving) stays done.
    for (auto& c : made)
        if (c->parent_ == this) c->runFrameHandler(1);
}

void Clip::applyKeys() {
    const auto& pl = def_->children;
    for (auto& c : children_) {
        // A clip that code has moved is left out altogether, visibility included.
        if (c->placement_ < 0 || c->codeMoved_) continue;
        const auto& keys = pl[static_cast<size_t>(c->placement_)].keys;
        if (keys.empty()) continue;
        // `a` ends as the last key at or before the frame, or the first key if the frame lies
        // before them all; `b` is the first key after the frame. Both depend on sorted keys.
        const TransformKey* a = &keys.front();
        const TransformKey* b = nullptr;
        for (size_t i = 0; i < keys.size(); ++i) {
            if (keys[i].frame <= frame_) a = &keys[i];
            if (keys[i].frame > frame_) {
                b = &keys[i];
                break;
            }
        }
        // With x 0 at frame 1 and x 100 at frame 11, frame 4 gives t = 3/10 and x = 30. Before the
        // first key and after the last one, `b` falls back to `a` and the value holds still.
        double t = 0;
        if (b && b->frame > a->frame && a->frame <= frame_)
            t = double(frame_ - a->frame) / double(b->frame - a->frame);
        else
            b = a;
        auto lerp = [t](double u, double v) { return u + (v - u) * t; };
        c->assign(c->x_, lerp(a->x, b->x));
        c->assign(c->y_, lerp(a->y, b->y));
        c->assign(c->sx_, lerp(a->scaleX, b->scaleX));
        c->assign(c->sy_, lerp(a->scaleY, b->scaleY));
        c->assign(c->rot_, lerp(a->rotation, b->rotation));
        c->assign(c->alpha_, lerp(a->alpha, b->alpha));
        // Visibility cannot be blended, so it switches when its key is reached. Code that has set
        // it keeps control, even while keys still move the clip.
        if (!c->codeShown_ && c->visible_ != a->visible) {
            c->visible_ = a->visible;
            c->changed();
        }
    }
}

// ---- look and geometry

std::string Clip::text() const {
    return captionOf(frame_);
}

// Without a text style there is no caption. A text field, or a text set by code, shows the same
// text on every frame; otherwise the frame's caption wins over the starting text. `none` is static
// because a reference is returned.
const std::string& Clip::captionOf(int frame) const {
    static const std::string none;
    if (!def_->text) return none;
    if (def_->text->field || textSet_) return text_;
    auto it = def_->frameTexts.find(frame);
    if (it != def_->frameTexts.end()) return it->second;
    return text_;
}

void Clip::setText(std::string t) {
    // The first call goes through even with an equal text, because it sets textSet_, which from
    // then on overrides the frame captions.
    if (textSet_ && t == text_) return;
    text_ = std::move(t);
    textSet_ = true;
    changed();
}

Matrix Clip::localMatrix() const {
    return Matrix::transform(x_, y_, sx_, sy_, rot_);
}

Matrix Clip::stageMatrix() const {
    Matrix m = localMatrix();
    // Each parent is multiplied on the left, so a point passes through the innermost clip first.
    // With x 10 inside a parent at x 100 and scale 2, the origin lands at 120.
    for (const Clip* p = parent_; p; p = p->parent_)
        m = p->localMatrix() * m;
    return m;
}

// Bounds in the clip's own coordinates, before its own transform. Hidden children count too, and a
// rotated child adds its enclosing box.
Rect Clip::ownBounds() const {
    Rect r;
    const ShapeDef& s = def_->shape;
    if (s.kind != ShapeDef::Kind::None) r = Rect{s.x, s.y, s.w, s.h};
    if (def_->text) r = r.united(Rect{def_->text->x, def_->text->y, def_->text->w, def_->text->h});
    for (auto& c : children_)
        r = r.united(c->localMatrix().applyRect(c->ownBounds()));
    return r;
}

Rect Clip::stageBounds() const {
    return stageMatrix().applyRect(ownBounds());
}

double Clip::width() const {
    return localMatrix().applyRect(ownBounds()).w;
}
double Clip::height() const {
    return localMatrix().applyRect(ownBounds()).h;
}

void Clip::setWidth(double w) {
    double base = ownBounds().w;
    // A clip with no width cannot be scaled to one, so the call is ignored. Dividing by unscaled
    // bounds makes the result independent of the present scale.
    if (base > 0) setScaleX(w / base);
}

void Clip::setHeight(double h) {
    double base = ownBounds().h;
    if (base > 0) setScaleY(h / base);
}

Point Clip::localToGlobal(Point p) const {
    return stageMatrix().apply(p);
}
Point Clip::globalToLocal(Point p) const {
    return stageMatrix().inverted().apply(p);
}

// Compares enclosing boxes on the stage, not outlines, so two ellipses can hit at their empty
// corners.
bool Clip::hitTestObject(const Clip& other) const {
    Rect a = stageBounds(), b = other.stageBounds();
    if (a.empty() || b.empty()) return false;
    return a.intersects(b);
}

bool Clip::hitTestPoint(double sx, double sy) const {
    Rect a = stageBounds();
    return !a.empty() && a.contains(sx, sy);
}

// ---- input

void Clip::setInputEnabled(bool on) {
    mouseEnabled = on;
    mouseChildren = on;
}

// A pair of type and key is registered once; adding it again keeps the first function and ignores
// the new one.
void Clip::addEventListener(const std::string& type, const void* key, EventFn fn) {
    for (auto& l : listeners_)
        if (l.type == type && l.key == key && l.fn) return;
    listeners_.push_back(Listener{type, key, std::move(fn)});
}

void Clip::removeEventListener(const std::string& type, const void* key) {
    for (auto& l : listeners_)
        if (l.type == type && l.key == key) l.fn = nullptr;
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [](auto& l) { return !l.fn; }),
                     listeners_.end());
}

bool Clip::hasEventListener(const std::string& type, const void* key) const {
    for (auto& l : listeners_)
        if (l.type == type && l.fn && (key == nullptr || l.key == key)) return true;
    return false;
}

void Clip::dispatch(PointerEvent& e) {
    if (listeners_.empty()) return;
    ClipRef keep = shared_from_this();
    e.currentTarget = this;
    // Works on copies, so listeners may add or remove others meanwhile. One added now waits for
    // the next event, and one removed now is still called this time.
    std::vector<EventFn> fns;
    for (auto& l : listeners_)
        if (l.type == e.type && l.fn) fns.push_back(l.fn);
    for (auto& f : fns)
        f(e);
}

void Clip::startDrag(bool lockCenter, std::optional<Rect> bounds) {
    if (!stage_) return;
    Stage::Drag d;
    d.clip = shared_from_this();
    d.lockCenter = lockCenter;
    d.bounds = bounds;
    Point local = parent_ ? parent_->globalToLocal(stage_->pointer) : stage_->pointer;
    // The offset between pointer and clip, in the parent's coordinates: pointer at 130 and clip at
    // 100 give 30. Locking the centre leaves it at zero.
    d.grabOffset = lockCenter ? Point{} : Point{local.x - x_, local.y - y_};
    stage_->drag = d;
}

void Clip::stopDrag() {
    if (!stage_ || !stage_->drag) return;
    // The stage holds one drag at a time, so a clip may end it only if it is the one being
    // dragged.
    if (stage_->drag->clip.lock().get() == this) stage_->drag.reset();
}

} // namespace qv::rt
