/*
 * Turns a clip's depth and tilt into an ordinary 2D matrix. The middle of the clip's bounds and
 * the midpoints of its four edges go through the full perspective, and a matrix is fitted to where
 * they land. The fit is made in output pixels and then taken back to the parent's space, so the
 * caller can use it like a plain local matrix.
 */
#include "app/render/projection.h"

#include <algorithm>
#include <cmath>

#include "app/render/shape_mesh.h"
#include "runtime/display/stage.h"

namespace qv::app {

using rt::Matrix;
using rt::Point;

// Half the width over the tangent of half the angle: at 90 degrees that is half the stage width,
// as tan 45 is 1. The clamp keeps the tangent finite and above zero.
double focalLength(double fov) {
    double half = std::clamp(fov, 1.0, 179.0) * M_PI / 360.0;
    return rt::Stage::kWidth / 2 / std::tan(half);
}

bool has3D(const rt::Clip& c) {
    return c.z() != 0 || c.rotationX() != 0 || c.rotationY() != 0;
}

std::optional<Matrix> projectedLocal(const rt::Clip& c, const Matrix& parentToPixels,
                                     const ProjectionContext& proj) {
    const double pxPerUnit = matrixScale(parentToPixels);
    if (pxPerUnit <= 0 || proj.focal <= 0) return std::nullopt;
    rt::Rect b = c.ownBounds();
    // The slopes below divide by the size, so an empty clip counts as one unit wide or high.
    if (b.w <= 0) b.w = 1;
    if (b.h <= 0) b.h = 1;

    // Scale, then turn about x, then y, then z, then move: the order the clip's 3D values compose in.
    const double rx = c.rotationX() * M_PI / 180, ry = c.rotationY() * M_PI / 180,
                 rz = c.rotation() * M_PI / 180;
    auto place = [&](Point local, bool* ok) {
        double x = local.x * c.scaleX(), y = local.y * c.scaleY(), z = 0;
        double y1 = y * std::cos(rx) - z * std::sin(rx), z1 = y * std::sin(rx) + z * std::cos(rx);
        double x2 = x * std::cos(ry) + z1 * std::sin(ry), z2 = -x * std::sin(ry) + z1 * std::cos(ry);
        double x3 = x2 * std::cos(rz) - y1 * std::sin(rz), y3 = x2 * std::sin(rz) + y1 * std::cos(rz);
        Point p = parentToPixels.apply({x3 + c.x(), y3 + c.y()});
        // Depth is scaled to pixels because the focal length and the projected point are in pixels
        // too.
        double depth = (z2 + c.z()) * pxPerUnit;
        double k = proj.focal + depth;
        if (k <= 1e-6) {
            *ok = false;
            return p;
        }
        // With a focal length of 1000 and a depth of 1000, f is 0.5: a point 200 pixels right of
        // the centre lands 100 right of it.
        double f = proj.focal / k;
        return Point{proj.centre.x + (p.x - proj.centre.x) * f, proj.centre.y + (p.y - proj.centre.y) * f};
    };
    bool ok = true;
    double cx = b.x + b.w / 2, cy = b.y + b.h / 2;
    Point mid = place({cx, cy}, &ok);
    Point left = place({b.x, cy}, &ok), right = place({b.right(), cy}, &ok);
    Point top = place({cx, b.y}, &ok), bottom = place({cx, b.bottom()}, &ok);
    if (!ok) return std::nullopt;

    // The flat map through the projected centre with the mean slopes across the clip.
    Matrix px;
    px.a = (right.x - left.x) / b.w;
    px.b = (right.y - left.y) / b.w;
    px.c = (bottom.x - top.x) / b.h;
    px.d = (bottom.y - top.y) / b.h;
    // Chosen so that the clip's middle lands exactly on its projected place.
    px.tx = mid.x - px.a * cx - px.c * cy;
    px.ty = mid.y - px.b * cx - px.d * cy;
    // The caller multiplies by parentToPixels again, which cancels this inverse and leaves px.
    return parentToPixels.inverted() * px;
}

} // namespace qv::app
