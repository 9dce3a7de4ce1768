// The flat stand-in for clips turned and moved in depth.

#include "app/render/projection.h"

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/display/stage.h"

namespace qv::app {
namespace {

class ProjectionTest : public ::testing::Test {
  protected:
    rt::ClipRef card = [] {
        auto def = std::make_shared<rt::TimelineDef>();
        // The box runs from -50 to 50 on both axes, so the clip's origin is its middle: it turns
        // in place, and the centre of its bounds shows where its position lands.
        def->shape = rt::ShapeDef{rt::ShapeDef::Kind::Box, -50, -50, 100, 100};
        return rt::Clip::create(def, nullptr);
    }();
    rt::Matrix identity;
    ProjectionContext proj{{640, 384}, focalLength(55)};

    rt::Rect projected() {
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value; the
        // empty Rect then fails the callers' size checks.
        auto m = projectedLocal(*card, identity, proj);
        EXPECT_TRUE(m.has_value());
        return m ? m->applyRect(card->ownBounds()) : rt::Rect{};
    }
};

TEST_F(ProjectionTest, FocalLengthSpansHalfTheStage) {
    // Half of 90 degrees has tangent 1, so the focal length equals the half width, 640.
    EXPECT_NEAR(focalLength(90), 640, 1e-9);
    EXPECT_GT(focalLength(55), focalLength(100.925968));
}

TEST_F(ProjectionTest, TurningAboutYNarrowsTheClip) {
    card->setPos(640, 384);
    card->setRotationY(60);
    rt::Rect r = projected();
    // cos 60° halves the 100 px width.
    EXPECT_NEAR(r.w, 50, 1.5);
    EXPECT_NEAR(r.h, 100, 1.5);
    EXPECT_NEAR(r.x + r.w / 2, 640, 1e-6);
}

TEST_F(ProjectionTest, DepthShrinksTowardTheCentre) {
    card->setPos(840, 384);
    card->setZ(proj.focal); // twice as far as the picture plane: half the size, half the distance
    rt::Rect r = projected();
    EXPECT_NEAR(r.w, 50, 1e-6);
    // 840 lies 200 right of the centre at 640; halved, that is 640 + 100.
    EXPECT_NEAR(r.x + r.w / 2, 740, 1e-6);
    card->setZ(-proj.focal / 2); // halfway to the eye: twice the size
    EXPECT_NEAR(projected().w, 200, 1e-6);
}

TEST_F(ProjectionTest, ClipAtOrBehindTheEyeIsNotDrawn) {
    // Here focal + z is 0, which leaves no finite scale.
    card->setZ(-proj.focal);
    EXPECT_FALSE(projectedLocal(*card, identity, proj).has_value());
}

TEST_F(ProjectionTest, OnlyDepthAndTiltCountAs3D) {
    EXPECT_FALSE(has3D(*card));
    card->setRotation(30);
    EXPECT_FALSE(has3D(*card));
    card->setRotationX(10);
    EXPECT_TRUE(has3D(*card));
}

} // namespace
} // namespace qv::app
