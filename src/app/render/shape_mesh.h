#pragma once
// Triangles for the packages' shapes (box, rounded box, ellipse: fill and outline) and for the soft
// halo of a glow, in output pixels, ready for SDL_RenderGeometry.

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "runtime/display/geometry.h"
#include "runtime/display/timeline_def.h"

namespace qv::app {

struct Mesh {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    void clear() {
        vertices.clear();
        indices.clear();
    }
    bool empty() const { return indices.empty(); }
};

// ARGB with its alpha multiplied by `alpha` (0..1).
SDL_Color colorOf(uint32_t argb, double alpha);

// The outline of a shape kind as a closed convex polygon in the shape's coordinates. `segments` is the
// number of steps per quarter turn of a round part. The count of points depends only on the kind and
// `segments`, so that two outlines of one kind can be joined into a ring.
std::vector<rt::Point> shapeOutline(rt::ShapeDef::Kind kind, const rt::Rect& r, double radius, int segments);

// A fan over a convex polygon, in one colour.
void appendFill(Mesh& m, const std::vector<rt::Point>& poly, SDL_Color c);
// The band between two polygons of equal point count, coloured from `outerC` to `innerC`.
void appendRing(Mesh& m, const std::vector<rt::Point>& outer, const std::vector<rt::Point>& inner,
                SDL_Color outerC, SDL_Color innerC);

// A shape's fill and outline through `toPixels`, its colours faded by `alpha`.
void appendShape(Mesh& m, const rt::ShapeDef& shape, const rt::Matrix& toPixels, double alpha);

// A halo of `color` around `bounds` (pixels) fading out over `blurX` x `blurY` pixels; `strength`
// makes it denser near the edge.
void appendGlow(Mesh& m, const rt::Rect& bounds, double blurX, double blurY, uint32_t color, double alpha,
                double strength);

// How many output pixels one unit of a matrix covers (its mean scale).
double matrixScale(const rt::Matrix& m);

} // namespace qv::app
