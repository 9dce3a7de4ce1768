// The stage's change counter: every change to what a clip on the stage shows raises it, and nothing
// else does, so that a front end can leave a frame undrawn when the counter stands still.

#include <gtest/gtest.h>

#include "runtime/display/stage.h"
#include "runtime/display/symbol_library.h"
#include "runtime/events/event_loop.h"

namespace qv::rt {
namespace {

using testing::SymbolLibrary;

class ChangeCounter : public ::testing::Test {
  protected:
    ChangeCounter() {
        lib->symbol("leaf", 1);
        lib->symbol("film", 4); // frames that place nothing and caption nothing
        TimelineDef& cap = lib->symbol("caption", 3);
        cap.text = TextStyle{};
        cap.frameTexts = {{1, "one"}, {2, "two"}, {3, "two"}};
        lib->symbol("scene", 3);
        lib->place("scene", "actor", "leaf", 2, 3);
        // An eye that stands still for three frames and blinks on the fourth.
        lib->symbol("eye", 4);
        PlacementDef& lid = lib->place("eye", "lid", "leaf", 1, 4);
        lid.keys = {TransformKey{1}, TransformKey{3}, TransformKey{4}};
        lid.keys[2].scaleY = 0.1;
        clip = lib->create("leaf");
        stage.root()->addChild(clip);
    }
    void tick() { loop.advanceOneFrame(); }

    EventLoop loop{true};
    Stage stage{loop};
    std::shared_ptr<SymbolLibrary> lib = SymbolLibrary::make();
    ClipRef clip;
};

TEST_F(ChangeCounter, EveryChangeToThePictureRaisesIt) {
    struct Case {
        const char* what;
        std::function<void(Clip&)> change;
    };
    const Case cases[] = {
        {"x", [](Clip& c) { c.setX(5); }},
        {"y", [](Clip& c) { c.setY(5); }},
        {"position", [](Clip& c) { c.setPos(1, 2); }},
        {"scaleX", [](Clip& c) { c.setScaleX(2); }},
        {"scaleY", [](Clip& c) { c.setScaleY(0.5); }},
        {"rotation", [](Clip& c) { c.setRotation(45); }},
        {"alpha", [](Clip& c) { c.setAlpha(0.5); }},
        {"visible", [](Clip& c) { c.setVisible(false); }},
        {"z", [](Clip& c) { c.setZ(100); }},
        {"rotationX", [](Clip& c) { c.setRotationX(10); }},
        {"rotationY", [](Clip& c) { c.setRotationY(10); }},
        {"perspective",
         [](Clip& c) {
             c.setPerspective(Perspective{true, 80, 0, 0});
         }},
        {"filters", [](Clip& c) { c.setFilters({Filter{}}); }},
        {"text", [](Clip& c) { c.setText("hello"); }},
        {"child added", [this](Clip& c) { c.addChild(lib->create("leaf")); }},
        {"child removed",
         [this](Clip& c) {
             c.parent()->addChild(lib->create("leaf"));
             ClipRef top = c.parent()->childAt(c.parent()->numChildren() - 1);
             stage.noteChange(); // the addition above is not what this case is about
             uint64_t before = stage.changeCount();
             c.parent()->removeChild(top);
             EXPECT_GT(stage.changeCount(), before);
         }},
        {"depth order",
         [this](Clip& c) {
             c.parent()->addChild(lib->create("leaf"));
             c.parent()->setChildIndex(c.shared_from_this(), 1);
         }},
        {"removed from the stage", [](Clip& c) { c.removeFromParent(); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        stage.root()->removeAllChildren();
        clip = lib->create("leaf");
        stage.root()->addChild(clip);
        uint64_t before = stage.changeCount();
        k.change(*clip);
        EXPECT_GT(stage.changeCount(), before);
    }
}

TEST_F(ChangeCounter, TimelineRaisesItOnlyWhereAFrameLooksDifferent) {
    ClipRef scene = lib->create("scene"), cap = lib->create("caption"), film = lib->create("film");
    ClipRef eye = lib->create("eye");
    for (auto& c : {scene, cap, film, eye})
        stage.root()->addChild(c);

    cap->gotoAndStop(2);
    uint64_t before = stage.changeCount();
    film->gotoAndStop(3); // a frame of its own draws nothing new
    eye->gotoAndStop(3);  // the lid has not moved yet
    cap->gotoAndStop(3);  // the same caption
    EXPECT_EQ(stage.changeCount(), before);
    eye->gotoAndStop(4);
    EXPECT_GT(stage.changeCount(), before);
    before = stage.changeCount();

    scene->gotoAndStop(2); // places its actor
    EXPECT_GT(stage.changeCount(), before);
    before = stage.changeCount();
    cap->gotoAndStop(1); // another caption
    EXPECT_GT(stage.changeCount(), before);
}

TEST_F(ChangeCounter, SettingWhatIsThereAndChangingOffStageClipsRaiseNothing) {
    clip->setPos(10, 20);
    clip->setText("same");
    uint64_t before = stage.changeCount();
    clip->setPos(10, 20);
    clip->setAlpha(1);
    clip->setVisible(true);
    clip->setFilters({});
    clip->setText("same");
    clip->setName("renamed");
    clip->mouseEnabled = false;
    clip->vars().set("n", Value(1));
    ClipRef away = lib->create("leaf");
    away->setPos(50, 50);
    away->addChild(lib->create("leaf"));
    EXPECT_EQ(stage.changeCount(), before);
    // Added, it shows what was done to it meanwhile.
    stage.root()->addChild(away);
    EXPECT_GT(stage.changeCount(), before);
}

TEST_F(ChangeCounter, ATickThatChangesNothingRaisesNothing) {
    ClipRef film = lib->create("film"); // plays through frames that all look alike
    ClipRef still = lib->create("caption");
    still->stop();
    stage.root()->addChild(film);
    stage.root()->addChild(still);
    Owner owner{loop, "test"};
    int ticks = 0;
    loop.addTickListener(owner, this, [&] { ++ticks; });
    tick();
    uint64_t before = stage.changeCount();
    int frame = film->currentFrame();
    for (int i = 0; i < 10; ++i)
        tick();
    EXPECT_EQ(ticks, 11);
    EXPECT_NE(film->currentFrame(), frame);
    EXPECT_EQ(stage.changeCount(), before);
    // A playing caption changes its text on its own.
    still->play();
    tick();
    EXPECT_GT(stage.changeCount(), before);
}

} // namespace
} // namespace qv::rt
