#pragma once
// The level map's page arithmetic: sixteen pages of ten levels side by side on one strip (the last
// page of each world holds five), 1327 units apart, pages 1 to 8 for the first world and 9 to 16 for
// the second, whose levels 76 to 150 read 1 to 75 again.

#include <cmath>

namespace qv::shell::map_pages {

inline constexpr int kPages = 16;
inline constexpr int kLevels = 150;
inline constexpr int kWorldLevels = 75;
inline constexpr double kPageWidth = 1327;

// The first and last level of page p (1..16); 0 outside.
constexpr int firstLevel(int p) {
    if (p < 1 || p > kPages) return 0;
    return p <= 8 ? (p - 1) * 10 + 1 : kWorldLevels + (p - 9) * 10 + 1;
}
constexpr int lastLevel(int p) {
    if (p < 1 || p > kPages) return 0;
    int world = p <= 8 ? 0 : kWorldLevels;
    int last = world + (p <= 8 ? p : p - 8) * 10;
    return last > world + kWorldLevels ? world + kWorldLevels : last;
}

// The pages of a world (1: the first, anything else: the second).
constexpr int worldFirstPage(int caseLevel) {
    return caseLevel == 1 ? 1 : 9;
}
constexpr int worldLastPage(int caseLevel) {
    return caseLevel == 1 ? 8 : 16;
}

// The page among the world's pages whose range holds level n; 0 when none does.
constexpr int pageInWorld(int caseLevel, double n) {
    for (int p = worldFirstPage(caseLevel); p <= worldLastPage(caseLevel); ++p)
        if (n >= firstLevel(p) && n <= lastLevel(p)) return p;
    return 0;
}
// The page that holds level n (1..150); 0 outside.
constexpr int pageOfLevel(int n) {
    return n >= 1 && n <= kWorldLevels        ? pageInWorld(1, n)
           : n > kWorldLevels && n <= kLevels ? pageInWorld(2, n)
                                              : 0;
}

// Where the strip stands to show page p.
constexpr double stripX(int p) {
    return -(p - 1) * kPageWidth;
}
// The page a strip position shows: the nearest page, so that a position a tween left a hair off
// still counts as its page.
inline int pageAt(double x) {
    return static_cast<int>(std::lround(-x / kPageWidth)) + 1;
}

// The number a level's button reads.
constexpr int shownNumber(int n) {
    return n > kWorldLevels ? n - kWorldLevels : n;
}

// Which page arrows show: none on the first page of a world going back, none on its last going on.
struct Arrows {
    bool next;
    bool prev;
};
constexpr Arrows arrowsOn(int caseLevel, int page) {
    if (page == worldFirstPage(caseLevel)) return {true, false};
    if (page == worldLastPage(caseLevel)) return {false, true};
    return {true, true};
}

} // namespace qv::shell::map_pages
