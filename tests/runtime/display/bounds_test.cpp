// Bounding boxes on stage and the overlap tests between clips: children count whether visible or not.

#include <gtest/gtest.h>

#include "runtime/display/stage.h"
#include "runtime/display/symbol_library.h"
#include "runtime/events/event_loop.h"

namespace qv::rt {
namespace {

using testing::SymbolLibrary;

// A pair holds two 10 x 10 boxes, at x 0 and at x 50, so its bounding box is 60 x 10 at the
// origin. place returns the placement, which is how the second box is hidden before any instance
// is made.
std::shared_ptr<SymbolLibrary> boxes() {
    auto lib = SymbolLibrary::make();
    TimelineDef& box = lib->symbol("box10");
    box.shape.kind = ShapeDef::Kind::Box;
    box.shape.w = 10;
    box.shape.h = 10;
    lib->symbol("pair");
    lib->place("pair", "shown", "box10", 1, 1, 0, 0);
    lib->place("pair", "hidden", "box10", 1, 1, 50, 0).visible = false;
    return lib;
}

TEST(Bounds, IncludeChildrenWhetherVisibleOrNot) {
    auto lib = boxes();
    ClipRef pair = lib->create("pair");
    pair->setPos(100, 200);
    // Without the hidden box the width would be 10 instead of 60.
    Rect r = pair->stageBounds();
    EXPECT_DOUBLE_EQ(r.x, 100);
    EXPECT_DOUBLE_EQ(r.y, 200);
    EXPECT_DOUBLE_EQ(r.w, 60);
    EXPECT_DOUBLE_EQ(r.h, 10);
    EXPECT_DOUBLE_EQ(pair->width(), 60);
    pair->setVisible(false);
    EXPECT_DOUBLE_EQ(pair->stageBounds().w, 60);
}

TEST(Bounds, FollowScaleRotationAndTheParentChain) {
    auto lib = boxes();
    ClipRef outer = Clip::createEmpty("outer");
    ClipRef inner = lib->create("box10");
    outer->addChild(inner);
    outer->setPos(10, 10);
    outer->setScaleX(2);
    inner->setPos(5, 0);
    inner->setRotation(90); // the 10 x 10 box now hangs to the left of its origin
    Rect r = inner->stageBounds();
    // Turned by 90 degrees the box covers x -10..0 around its origin; moved by 5 it is -5..5,
    // scaled by 2 it is -10..10, and moved by the parent's 10 it is 0..20. The parent's scale
    // applies to the child's position as well, hence 2 * (5 - 10).
    EXPECT_NEAR(r.x, 10 + 2 * (5 - 10), 1e-9);
    EXPECT_NEAR(r.y, 10, 1e-9);
    EXPECT_NEAR(r.w, 20, 1e-9);
    EXPECT_NEAR(r.h, 10, 1e-9);
    Point p = inner->localToGlobal({0, 0});
    EXPECT_NEAR(p.x, 20, 1e-9);
    Point back = inner->globalToLocal(p);
    EXPECT_NEAR(back.x, 0, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
}

TEST(Bounds, HitTestsBetweenClipsCompareOnStageBoxes) {
    auto lib = boxes();
    ClipRef pair = lib->create("pair"); // boxes at 0..10 and (hidden) 50..60
    struct Case {
        const char* name;
        double x, y;
        bool hit;
    };
    const Case cases[] = {
        {"over the shown box", 5, 5, true},
        {"over the hidden box only", 52, 2, true},
        {"in the gap, inside the union", 25, 2, true}, // bounding boxes, not shapes
        {"touching the right edge", 60, 0, true},
        {"just outside", 60.5, 0, false},
        {"below", 0, 20.5, false},
    };
    for (const auto& c : cases) {
        ClipRef probe = lib->create("box10");
        // Scaled to 0.1 x 0.1 the probe is nearly a point, so the box tests and hitTestPoint can
        // share one expected result. At x 60 its edge meets the pair's and counts as a hit; at
        // 60.5 it is clear.
        probe->setScaleX(0.01);
        probe->setScaleY(0.01);
        probe->setPos(c.x, c.y);
        EXPECT_EQ(pair->hitTestObject(*probe), c.hit) << c.name;
        EXPECT_EQ(probe->hitTestObject(*pair), c.hit) << c.name;
        EXPECT_EQ(pair->hitTestPoint(c.x, c.y), c.hit) << c.name;
    }
    // A clip without any content has no box and meets nothing.
    ClipRef empty = Clip::createEmpty();
    EXPECT_FALSE(empty->hitTestObject(*pair));
}

} // namespace
} // namespace qv::rt
