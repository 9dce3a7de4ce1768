#include "runtime/input/pointer_router.h"

#include <algorithm>
#include <vector>

namespace qv::rt {

namespace {

bool shapeContains(const ShapeDef& s, Point p) {
    if (s.kind == ShapeDef::Kind::None) return false;
    if (p.x < s.x || p.y < s.y || p.x > s.x + s.w || p.y > s.y + s.h) return false;
    if (s.kind == ShapeDef::Kind::Ellipse) {
        double rx = s.w / 2, ry = s.h / 2;
        if (rx <= 0 || ry <= 0) return false;
        double dx = (p.x - s.x - rx) / rx, dy = (p.y - s.y - ry) / ry;
        return dx * dx + dy * dy <= 1.0;
    }
    if (s.kind == ShapeDef::Kind::RoundBox && s.radius > 0) {
        // Outside a corner's quarter circle is outside the box.
        double r = std::min(s.radius, std::min(s.w, s.h) / 2);
        double cx = std::clamp(p.x, s.x + r, s.x + s.w - r), cy = std::clamp(p.y, s.y + r, s.y + s.h - r);
        double dx = p.x - cx, dy = p.y - cy;
        return dx * dx + dy * dy <= r * r;
    }
    return true;
}

bool ownContentContains(const Clip& c, Point local) {
    if (shapeContains(c.def().shape, local)) return true;
    if (const TextStyle* t = c.textStyle())
        return local.x >= t->x && local.y >= t->y && local.x <= t->x + t->w && local.y <= t->y + t->h;
    return false;
}

struct Probe {
    bool hit = false;       // some content of the subtree lies under the point
    Clip* target = nullptr; // the clip that takes the hit, null when the subtree passes it on
};

Probe probe(Clip& c, const Matrix& parent, Point pt) {
    if (!c.visible()) return {};
    if (!c.mouseEnabled && !c.mouseChildren) return {};
    Matrix m = parent * c.localMatrix();
    if (m.a * m.d - m.b * m.c == 0) return {}; // scaled to nothing
    bool hit = false;
    const auto& kids = c.children();
    for (size_t i = kids.size(); i-- > 0;) {
        Probe r = probe(*kids[i], m, pt);
        if (!r.hit) continue;
        hit = true;
        if (!c.mouseChildren) break; // this clip takes it whatever lies below
        if (r.target) return r;
        // A hit that no clip took (a caption that takes no input): what lies below may still take it.
    }
    if (!hit) hit = ownContentContains(c, m.inverted().apply(pt));
    if (!hit) return {};
    return Probe{true, c.mouseEnabled ? &c : nullptr};
}

} // namespace

PointerRouter::PointerRouter(Stage& stage) : stage_(stage) {}

ClipRef PointerRouter::hitTarget(double x, double y) const {
    if (!stage_.inputEnabled) return nullptr;
    Clip& root = *stage_.root();
    Probe r = probe(root, Matrix{}, Point{x, y});
    if (!r.target || r.target == &root) return nullptr;
    return r.target->shared_from_this();
}

void PointerRouter::track(double x, double y) {
    // With input switched off the pointer is still where it is, but the dragged clip does not follow.
    if (stage_.inputEnabled)
        stage_.movePointer(x, y);
    else
        stage_.pointer = Point{x, y};
}

void PointerRouter::bubble(const char* type, Clip& target) {
    // The path is fixed before the first listener runs; a clip that leaves the stage meanwhile hears
    // nothing more of this event.
    std::vector<ClipRef> path;
    for (Clip* c = &target; c; c = c->parent())
        path.push_back(c->shared_from_this());
    PointerEvent e;
    e.type = type;
    e.target = &target;
    e.stageX = stage_.pointer.x;
    e.stageY = stage_.pointer.y;
    for (auto& c : path) {
        if (c->stage() != &stage_) continue;
        c->dispatch(e);
        if (e.stopped) break;
    }
}

void PointerRouter::down(double x, double y) {
    track(x, y);
    down_ = true;
    pressed_.reset();
    if (!stage_.inputEnabled) return;
    ClipRef t = hitTarget(x, y);
    if (!t) t = stage_.root();
    pressed_ = t;
    bubble(ev::MouseDown, *t);
}

void PointerRouter::move(double x, double y) {
    track(x, y);
    if (!stage_.inputEnabled) return;
    ClipRef t = hitTarget(x, y);
    if (!t) t = stage_.root();
    bubble(ev::MouseMove, *t);
}

void PointerRouter::up(double x, double y) {
    track(x, y);
    ClipRef pressed = pressed_.lock();
    pressed_.reset();
    down_ = false;
    if (!stage_.inputEnabled) return;
    ClipRef t = hitTarget(x, y);
    if (!t) t = stage_.root();
    bubble(ev::MouseUp, *t);
    if (!pressed) return; // the press was not taken (input was off, or the pressed clip is gone)
    if (pressed == t) {
        if (t->stage() == &stage_) bubble(ev::Click, *t); // not when the release itself removed it
    } else if (pressed->stage() == &stage_)
        bubble(ev::ReleaseOutside, *pressed);
}

void PointerRouter::leave() {
    if (!stage_.inputEnabled) return;
    std::vector<ClipRef> listening;
    std::vector<Clip*> todo{stage_.root().get()};
    while (!todo.empty()) {
        Clip* c = todo.back();
        todo.pop_back();
        if (c->hasEventListener(ev::MouseLeave)) listening.push_back(c->shared_from_this());
        for (auto it = c->children().rbegin(); it != c->children().rend(); ++it)
            todo.push_back(it->get());
    }
    for (auto& c : listening) {
        if (c->stage() != &stage_) continue;
        PointerEvent e;
        e.type = ev::MouseLeave;
        e.target = stage_.root().get();
        e.stageX = stage_.pointer.x;
        e.stageY = stage_.pointer.y;
        c->dispatch(e);
    }
}

} // namespace qv::rt
