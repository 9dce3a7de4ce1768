#pragma once
// One frame's picture as a list of what each clip draws, in drawing order, and the part of the output
// that differs between two such lists. Redrawing only that part over the last picture gives the same
// pixels as drawing everything again, at a fraction of the cost when little moves.

#include <SDL.h>

#include <optional>
#include <vector>

#include "app/render/text_layout.h"

namespace qv::app {

// What one clip draws: its triangles (shape, glow, a bar standing in for text without a font), then
// optionally one text block on a quad. Output pixels throughout.
struct DrawItem {
    const void* owner = nullptr; // the clip, only to pair the items of two frames
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::optional<TextBlockRequest> text;
    SDL_Vertex textQuad[4]{};
    SDL_Rect bounds{}; // every pixel the item can touch, with a pixel to spare

    // The same pixels whatever is under it.
    bool samePicture(const DrawItem& o) const;
    // Computes `bounds` from the vertices and the quad.
    void close();
};

// Rectangles (output pixels, inside `outW` x `outH`) that cover every pixel where the two lists can
// draw differently: items that appeared, went, changed, or changed places in the drawing order with
// items they may overlap. Overlapping rectangles are merged; too many become their union.
std::vector<SDL_Rect> changedRegion(const std::vector<DrawItem>& before, const std::vector<DrawItem>& after,
                                    int outW, int outH);

} // namespace qv::app
