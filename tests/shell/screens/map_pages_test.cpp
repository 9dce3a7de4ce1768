/*
 * Checks the arithmetic that ties levels, map pages, strip positions and arrows together. Levels 1
 * to 75 fill pages 1 to 8 and levels 76 to 150 fill pages 9 to 16, and no page mixes the two
 * worlds.
 */
#include "shell/screens/map_pages.h"

#include <gtest/gtest.h>

namespace qv::shell::map_pages {
namespace {

TEST(MapPages, PageRangesCoverEveryLevelOnceInItsWorld) {
    // Pages hold ten levels except the last of each world, which holds five: page 8 ends at 75 and
    // page 9 starts afresh at 76. Pages outside the range give 0.
    struct Case {
        int page, first, last;
    } cases[] = {{1, 1, 10},   {2, 11, 20},    {7, 61, 70},    {8, 71, 75}, {9, 76, 85},
                 {10, 86, 95}, {15, 136, 145}, {16, 146, 150}, {0, 0, 0},   {17, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(firstLevel(c.page), c.first) << "page " << c.page;
        EXPECT_EQ(lastLevel(c.page), c.last) << "page " << c.page;
    }
    // Each page must start right after the one before it, so a gap or an overlap shows up at the
    // page that causes it.
    int next = 1;
    for (int p = 1; p <= kPages; ++p) {
        EXPECT_EQ(firstLevel(p), next) << "page " << p;
        next = lastLevel(p) + 1;
    }
    EXPECT_EQ(next, kLevels + 1);
}

TEST(MapPages, PageOfALevelStaysInsideItsWorld) {
    EXPECT_EQ(pageOfLevel(1), 1);
    EXPECT_EQ(pageOfLevel(23), 3);
    EXPECT_EQ(pageOfLevel(75), 8);
    EXPECT_EQ(pageOfLevel(76), 9);
    // Counted from the second world's start: 148 is 72 levels past 76, seven full pages after page
    // 9.
    EXPECT_EQ(pageOfLevel(148), 16);
    EXPECT_EQ(pageOfLevel(0), 0);
    EXPECT_EQ(pageOfLevel(151), 0);
    // A world's search finds only its own levels; a blank or foreign entry gives no page.
    EXPECT_EQ(pageInWorld(1, 80), 0);
    EXPECT_EQ(pageInWorld(2, 23), 0);
    EXPECT_EQ(pageInWorld(2, 148), 16);
    EXPECT_EQ(pageInWorld(1, std::nan("")), 0);
    EXPECT_EQ(pageInWorld(1, 22.5), 3);
}

TEST(MapPages, StripPositionsAndBack) {
    EXPECT_EQ(stripX(1), 0);
    // Each page lies 1327 further left, so page 3 is at -2 * 1327 = -2654. The step stays the same
    // between the worlds.
    EXPECT_EQ(stripX(3), -2654);
    EXPECT_EQ(stripX(8), -9289);
    EXPECT_EQ(stripX(9), -10616);
    EXPECT_EQ(stripX(16), -19905);
    for (int p = 1; p <= kPages; ++p) {
        EXPECT_EQ(pageAt(stripX(p)), p);
        // A strip slightly off its resting place still counts as on that page.
        EXPECT_EQ(pageAt(stripX(p) + 0.4), p);
    }
}

TEST(MapPages, ArrowsOnTheEdgesOfEachWorld) {
    struct Case {
        int world, page;
        bool next, prev;
    } cases[] = {{1, 1, true, false},
                 {1, 2, true, true},
                 {1, 7, true, true},
                 {1, 8, false, true},
                 {2, 9, true, false},
                 {2, 12, true, true},
                 {2, 16, false, true},
                 // Any world number but 1 is the second world.
                 {0, 9, true, false},
                 {3, 16, false, true}};
    for (const Case& c : cases) {
        // Arrows stop at the edge of the world, not of the strip: page 8 has no next although page
        // 9 exists.
        Arrows a = arrowsOn(c.world, c.page);
        EXPECT_EQ(a.next, c.next) << "world " << c.world << " page " << c.page;
        EXPECT_EQ(a.prev, c.prev) << "world " << c.world << " page " << c.page;
    }
}

TEST(MapPages, SecondWorldReadsOneToSeventyFive) {
    EXPECT_EQ(shownNumber(1), 1);
    EXPECT_EQ(shownNumber(75), 75);
    EXPECT_EQ(shownNumber(76), 1);
    EXPECT_EQ(shownNumber(150), 75);
}

} // namespace
} // namespace qv::shell::map_pages
