/*
 * Turns shapes and glows into coloured triangles that are added to the end of a mesh, so several
 * can share one mesh and later ones draw over earlier ones. A shape starts as an outline in its
 * own coordinates, is mapped to pixels by the matrix, and becomes a fan for the fill and a ring
 * for the line. A glow is built directly in pixels from two rings.
 */
#include "app/render/shape_mesh.h"

#include <algorithm>
#include <cmath>

namespace qv::app {

using rt::Point;
using rt::Rect;
using Kind = rt::ShapeDef::Kind;

SDL_Color colorOf(uint32_t argb, double alpha) {
    double a = ((argb >> 24) & 0xff) * std::clamp(alpha, 0.0, 1.0);
    return SDL_Color{static_cast<Uint8>((argb >> 16) & 0xff), static_cast<Uint8>((argb >> 8) & 0xff),
                     static_cast<Uint8>(argb & 0xff), static_cast<Uint8>(std::lround(a))};
}

// The square root of the area factor, so a scale of 2 by 8 gives 4. The absolute value keeps
// mirrored matrices positive.
double matrixScale(const rt::Matrix& m) {
    return std::sqrt(std::abs(m.a * m.d - m.b * m.c));
}

std::vector<Point> shapeOutline(Kind kind, const Rect& r, double radius, int segments) {
    std::vector<Point> out;
    // At least one step, because the rounded corners divide by this number.
    segments = std::max(1, segments);
    if (kind == Kind::Box || kind == Kind::None) {
        out = {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
        return out;
    }
    if (kind == Kind::Ellipse) {
        double rx = r.w / 2, ry = r.h / 2, cx = r.x + rx, cy = r.y + ry;
        int n = 4 * segments;
        for (int i = 0; i < n; ++i) {
            double a = -M_PI / 2 + 2 * M_PI * i / n;
            out.push_back({cx + std::cos(a) * rx, cy + std::sin(a) * ry});
        }
        return out;
    }
    // Rounded box: a quarter circle at each corner, clockwise from the top right.
    double rad = std::clamp(radius, 0.0, std::min(r.w, r.h) / 2);
    const Point centres[4] = {{r.right() - rad, r.y + rad},
                              {r.right() - rad, r.bottom() - rad},
                              {r.x + rad, r.bottom() - rad},
                              {r.x + rad, r.y + rad}};
    for (int c = 0; c < 4; ++c) {
        double a0 = -M_PI / 2 + c * M_PI / 2;
        // Both ends of the quarter are included, giving 4 * (segments + 1) points even at radius
        // 0, where each corner's points coincide. Rings depend on that fixed count.
        for (int i = 0; i <= segments; ++i) {
            double a = a0 + (M_PI / 2) * i / segments;
            out.push_back({centres[c].x + std::cos(a) * rad, centres[c].y + std::sin(a) * rad});
        }
    }
    return out;
}

namespace {

SDL_Vertex vertex(const Point& p, SDL_Color c) {
    return SDL_Vertex{SDL_FPoint{static_cast<float>(p.x), static_cast<float>(p.y)}, c, SDL_FPoint{0, 0}};
}

// Steps per quarter turn for a round part `px` pixels across: smooth at any size, few at small ones.
int segmentsFor(double px) {
    // The square root makes steps grow slower than size: 16 pixels give 6 steps, 100 give 15.
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(std::max(px, 0.0)) * 1.5)), 2, 32);
}

Rect inflate(const Rect& r, double d) {
    Rect o{r.x - d, r.y - d, r.w + 2 * d, r.h + 2 * d};
    // An inset deeper than half the width collapses onto the centre line: x 0, w 4 and d -3 give x
    // 3, w -2, then x 2, w 0.
    if (o.w < 0) {
        o.x += o.w / 2;
        o.w = 0;
    }
    if (o.h < 0) {
        o.y += o.h / 2;
        o.h = 0;
    }
    return o;
}

std::vector<Point> transformed(std::vector<Point> pts, const rt::Matrix& m) {
    for (auto& p : pts)
        p = m.apply(p);
    return pts;
}

} // namespace

void appendFill(Mesh& m, const std::vector<Point>& poly, SDL_Color c) {
    if (poly.size() < 3 || c.a == 0) return;
    int base = static_cast<int>(m.vertices.size());
    for (auto& p : poly)
        m.vertices.push_back(vertex(p, c));
    // Four points give the triangles 0-1-2 and 0-2-3, shifted by `base` past the vertices already
    // in the mesh.
    for (int i = 1; i + 1 < static_cast<int>(poly.size()); ++i) {
        m.indices.insert(m.indices.end(), {base, base + i, base + i + 1});
    }
}

void appendRing(Mesh& m, const std::vector<Point>& outer, const std::vector<Point>& inner, SDL_Color outerC,
                SDL_Color innerC) {
    // One visible side is enough, since a glow's outer band fades to alpha 0.
    if (outer.size() != inner.size() || outer.size() < 3 || (outerC.a == 0 && innerC.a == 0)) return;
    int n = static_cast<int>(outer.size());
    int base = static_cast<int>(m.vertices.size());
    for (int i = 0; i < n; ++i) {
        m.vertices.push_back(vertex(outer[i], outerC));
        m.vertices.push_back(vertex(inner[i], innerC));
    }
    for (int i = 0; i < n; ++i) {
        int o0 = base + 2 * i, i0 = o0 + 1;
        // The modulo joins the last pair of points back to the first and closes the ring.
        int o1 = base + 2 * ((i + 1) % n), i1 = o1 + 1;
        m.indices.insert(m.indices.end(), {o0, o1, i1, o0, i1, i0});
    }
}

void appendShape(Mesh& m, const rt::ShapeDef& s, const rt::Matrix& toPixels, double alpha) {
    if (s.kind == Kind::None || s.w <= 0 || s.h <= 0) return;
    const double scale = matrixScale(toPixels);
    // A matrix that flattens the shape leaves no area, and the hairline width below divides by the
    // scale.
    if (scale <= 0) return;
    Rect r{s.x, s.y, s.w, s.h};
    // Measured in pixels, so that the steps follow the size on screen.
    double roundPx = (s.kind == Kind::Ellipse ? std::max(s.w, s.h) / 2 : s.radius) * scale;
    int segs = segmentsFor(roundPx);

    SDL_Color fill = colorOf(s.fill, alpha);
    if (fill.a > 0) appendFill(m, transformed(shapeOutline(s.kind, r, s.radius, segs), toPixels), fill);

    SDL_Color line = colorOf(s.line, alpha);
    if (line.a > 0) {
        // A width of 0 is a hairline: one output pixel whatever the scale.
        double hw = s.lineWidth > 0 ? s.lineWidth / 2 : 0.5 / scale;
        // The line straddles the outline, half outside and half inside, and the corner radius
        // shifts by the same half. Both outlines use `segs`, so their points pair up.
        auto outer = shapeOutline(s.kind, inflate(r, hw), s.radius + hw, segs);
        auto inner = shapeOutline(s.kind, inflate(r, -hw), std::max(0.0, s.radius - hw), segs);
        appendRing(m, transformed(std::move(outer), toPixels), transformed(std::move(inner), toPixels), line,
                   line);
    }
}

void appendGlow(Mesh& m, const Rect& b, double blurX, double blurY, uint32_t color, double alpha,
                double strength) {
    if (b.w <= 0 && b.h <= 0) return;
    blurX = std::max(1.0, blurX);
    blurY = std::max(1.0, blurY);
    const int segs = segmentsFor(std::max(blurX, blurY));
    const Point corners[4] = {{b.right(), b.y}, {b.right(), b.bottom()}, {b.x, b.bottom()}, {b.x, b.y}};
    // Corner arcs at a fraction of the blur. At 0 every arc shrinks to its corner but keeps its
    // point count, so it can still be paired with the wider outlines.
    auto around = [&](double fx) {
        std::vector<Point> pts;
        for (int c = 0; c < 4; ++c) {
            double a0 = -M_PI / 2 + c * M_PI / 2;
            for (int i = 0; i <= segs; ++i) {
                double a = a0 + (M_PI / 2) * i / segs;
                pts.push_back(
                    {corners[c].x + std::cos(a) * blurX * fx, corners[c].y + std::sin(a) * blurY * fx});
            }
        }
        return pts;
    };
    // Two bands with a steeper fall near the edge look like a blurred edge, not like a ramp.
    double dense = std::clamp(alpha * strength / 2, 0.0, 1.0);
    uint32_t rgb = color & 0xffffff;
    SDL_Color edge = colorOf(0xff000000u | rgb, dense);
    SDL_Color mid = colorOf(0xff000000u | rgb, dense * 0.35);
    // The same colour at alpha 0, so that the blend changes only the opacity and does not darken
    // towards black.
    SDL_Color none = colorOf(rgb, 0);
    auto inner = around(0), half = around(0.45), outer = around(1);
    // Opacity falls to 35% of `dense` over the first 45% of the blur, then to nothing. The inside
    // of the bounds stays unfilled.
    appendRing(m, half, inner, mid, edge);
    appendRing(m, outer, half, none, mid);
}

} // namespace qv::app
