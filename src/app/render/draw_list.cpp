#include "app/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace qv::app {

namespace {

// Beyond this many separate rectangles a frame redraws their union: each one walks the whole list.
constexpr size_t kMaxRects = 8;

bool sameVertices(const SDL_Vertex* a, const SDL_Vertex* b, size_t n) {
    // Bitwise: a vertex that differs only in the sign of a zero is redrawn, which costs nothing wrong.
    // A clip that draws no triangles has no vertex array at all, which memcmp may not be handed.
    return n == 0 || std::memcmp(a, b, n * sizeof(SDL_Vertex)) == 0;
}

bool sameRequest(const TextBlockRequest& a, const TextBlockRequest& b) {
    return a.text == b.text && a.px == b.px && a.bold == b.bold && a.align == b.align && a.boxW == b.boxW &&
           a.boxH == b.boxH && a.cjk == b.cjk;
}

bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

SDL_Rect united(const SDL_Rect& a, const SDL_Rect& b) {
    int l = std::min(a.x, b.x), t = std::min(a.y, b.y);
    int r = std::max(a.x + a.w, b.x + b.w), btm = std::max(a.y + a.h, b.y + b.h);
    return SDL_Rect{l, t, r - l, btm - t};
}

// Indices into `seq` of one longest strictly increasing subsequence.
std::vector<size_t> longestIncreasing(const std::vector<size_t>& seq) {
    std::vector<size_t> tails; // index into seq of the smallest tail of each length
    std::vector<size_t> prev(seq.size(), SIZE_MAX);
    for (size_t i = 0; i < seq.size(); ++i) {
        auto it = std::lower_bound(tails.begin(), tails.end(), seq[i],
                                   [&](size_t t, size_t v) { return seq[t] < v; });
        if (it != tails.begin()) prev[i] = *(it - 1);
        if (it == tails.end())
            tails.push_back(i);
        else
            *it = i;
    }
    std::vector<size_t> out;
    for (size_t i = tails.empty() ? SIZE_MAX : tails.back(); i != SIZE_MAX; i = prev[i])
        out.push_back(i);
    std::reverse(out.begin(), out.end());
    return out;
}

} // namespace

bool DrawItem::samePicture(const DrawItem& o) const {
    if (vertices.size() != o.vertices.size() || indices != o.indices) return false;
    if (!sameVertices(vertices.data(), o.vertices.data(), vertices.size())) return false;
    if (text.has_value() != o.text.has_value()) return false;
    return !text || (sameRequest(*text, *o.text) && sameVertices(textQuad, o.textQuad, 4));
}

void DrawItem::close() {
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    auto take = [&](const SDL_Vertex& v) {
        x0 = std::min(x0, v.position.x);
        y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x);
        y1 = std::max(y1, v.position.y);
    };
    for (const auto& v : vertices)
        take(v);
    if (text)
        for (const auto& v : textQuad)
            take(v);
    if (!(x0 <= x1 && y0 <= y1)) {
        bounds = SDL_Rect{};
        return;
    }
    // A pixel is drawn when its centre falls inside; one more on each side covers any rounding.
    auto clampInt = [](float f) { return static_cast<int>(std::clamp(f, -1e6f, 1e6f)); };
    int l = clampInt(std::floor(x0)) - 1, t = clampInt(std::floor(y0)) - 1;
    int r = clampInt(std::ceil(x1)) + 1, b = clampInt(std::ceil(y1)) + 1;
    bounds = SDL_Rect{l, t, r - l, b - t};
}

std::vector<SDL_Rect> changedRegion(const std::vector<DrawItem>& before, const std::vector<DrawItem>& after,
                                    int outW, int outH) {
    const SDL_Rect screen{0, 0, outW, outH};
    std::vector<SDL_Rect> dirty;
    auto mark = [&](const SDL_Rect& r) {
        SDL_Rect in;
        if (r.w > 0 && r.h > 0 && SDL_IntersectRect(&r, &screen, &in)) dirty.push_back(in);
    };

    std::unordered_map<const void*, size_t> old;
    old.reserve(before.size());
    for (size_t i = 0; i < before.size(); ++i)
        old.emplace(before[i].owner, i);
    std::vector<bool> kept(before.size(), false);
    // Items drawn alike in both frames: their index in each, in the new order.
    std::vector<size_t> same, sameOld;
    for (size_t i = 0; i < after.size(); ++i) {
        const DrawItem& now = after[i];
        auto it = old.find(now.owner);
        if (it == old.end() || kept[it->second]) {
            mark(now.bounds);
            continue;
        }
        const DrawItem& was = before[it->second];
        kept[it->second] = true;
        if (was.samePicture(now)) {
            same.push_back(i);
            sameOld.push_back(it->second);
        } else {
            mark(was.bounds);
            mark(now.bounds);
        }
    }
    for (size_t i = 0; i < before.size(); ++i)
        if (!kept[i]) mark(before[i].bounds);
    // Unchanged items that stay in their order need nothing; the others now stack differently over
    // whatever they overlap.
    std::vector<bool> inOrder(same.size(), false);
    for (size_t k : longestIncreasing(sameOld))
        inOrder[k] = true;
    for (size_t k = 0; k < same.size(); ++k)
        if (!inOrder[k]) mark(after[same[k]].bounds);

    // Merge until no two overlap; past a few dozen, merging one by one costs more than it saves.
    auto unite = [&] {
        SDL_Rect all = dirty[0];
        for (const auto& r : dirty)
            all = united(all, r);
        dirty.assign(1, all);
    };
    if (dirty.size() > 8 * kMaxRects) unite();
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < dirty.size() && !merged; ++i)
            for (size_t j = i + 1; j < dirty.size(); ++j)
                if (overlaps(dirty[i], dirty[j])) {
                    dirty[i] = united(dirty[i], dirty[j]);
                    dirty.erase(dirty.begin() + static_cast<long>(j));
                    merged = true;
                    break;
                }
    }
    if (dirty.size() > kMaxRects) unite();
    return dirty;
}

} // namespace qv::app
