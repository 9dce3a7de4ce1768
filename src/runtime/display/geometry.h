/*
 * Builds one affine matrix from position, scale and rotation, and carries points and boxes through
 * it. In a product the right operand acts first, so a parent's matrix stands to the left of its
 * child's. A box put through a matrix comes out as the axis-aligned bounds of its moved corners,
 * so it can grow when rotated.
 */
#pragma once
// Points, rectangles and 2D affine matrices of the display tree.

#include <algorithm>
#include <cmath>

namespace qv::rt {

struct Point {
    double x = 0, y = 0;
};

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    // Both sides must be zero or less: a box 10 wide and 0 high still counts in united().
    bool empty() const { return w <= 0 && h <= 0; }
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    bool contains(double px, double py) const { return px >= x && px <= x + w && py >= y && py <= y + h; }
    bool intersects(const Rect& o) const {
        // Touching edges overlap: spans 0 to 10 and 10 to 20 intersect.
        return !(o.x > right() || o.right() < x || o.y > bottom() || o.bottom() < y);
    }
    Rect united(const Rect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        return Rect{l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
};

// | a c tx |
// | b d ty |
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    static Matrix transform(double x, double y, double sx, double sy, double rotDeg) {
        double r = rotDeg * M_PI / 180.0;
        double cs = std::cos(r), sn = std::sin(r);
        // Scales, then rotates, then moves: with sx 2 and 90 degrees, (1, 0) becomes (2, 0), then
        // (0, 2), then gains x and y.
        return Matrix{cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
    }
    // this * o: apply o first, then this.
    Matrix operator*(const Matrix& o) const {
        return Matrix{a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                      b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Point apply(Point p) const { return Point{a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Matrix inverted() const {
        double det = a * d - b * c;
        // A zero scale on either axis gives det 0; identity avoids the division.
        if (det == 0) return Matrix{};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return Matrix{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    Rect applyRect(const Rect& r) const {
        Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                      apply({r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            rr = std::max(rr, q.x);
            bb = std::max(bb, q.y);
        }
        return Rect{l, t, rr - l, bb - t};
    }
};

} // namespace qv::rt
