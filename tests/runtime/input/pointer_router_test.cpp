// Pointer routing: which clip a press reaches, the mouse switches, the event flow of a tap, a release
// outside and a drag.

#include <gtest/gtest.h>

#include "runtime/display/symbol_library.h"
#include "runtime/events/event_loop.h"
#include "runtime/input/pointer_router.h"

namespace qv::rt {
namespace {

using testing::Journal;
using testing::SymbolLibrary;

// A 100 x 100 box symbol, an ellipse, a caption with a text box and an empty container.
std::shared_ptr<SymbolLibrary> shapes() {
    auto lib = SymbolLibrary::make();
    TimelineDef& box = lib->symbol("box");
    box.shape.kind = ShapeDef::Kind::Box;
    box.shape.w = box.shape.h = 100;
    TimelineDef& disc = lib->symbol("disc");
    disc.shape.kind = ShapeDef::Kind::Ellipse;
    disc.shape.w = disc.shape.h = 100;
    TimelineDef& round = lib->symbol("round");
    round.shape.kind = ShapeDef::Kind::RoundBox;
    round.shape.w = round.shape.h = 100;
    round.shape.radius = 20;
    TimelineDef& caption = lib->symbol("caption");
    caption.text = TextStyle{};
    caption.text->w = 100;
    caption.text->h = 30;
    // Asking for the symbol is all that is done here: it gets no shape and no text, so in the
    // tests below a group is hit by way of its children.
    lib->symbol("group");
    return lib;
}

// Builds a stage with a router on it and drives the router directly with stage coordinates.
// Listeners write to one journal, so a test compares both which events came and in what order;
// take() in between starts the next comparison afresh.
class Pointer : public ::testing::Test {
  protected:
    // x and y are in the parent's own units, not stage units, which matters as soon as the parent
    // is moved or scaled. The order of calls sets the stacking: a clip added later to the same
    // parent lies above the earlier ones.
    ClipRef add(const std::string& sym, const std::string& name, Clip& parent, double x = 0, double y = 0) {
        ClipRef c = lib->create(sym);
        c->stop();
        c->setName(name);
        c->setPos(x, y);
        parent.addChild(c);
        return c;
    }
    // A press that reaches nothing gives a null target, shown as "-" so that the tables can name
    // that result like a clip.
    std::string hitName(double x, double y) const {
        ClipRef t = router.hitTarget(x, y);
        return t ? t->name() : "-";
    }
    // Journals "<type>:<listener clip>" for the given types on the clip.
    void listen(const ClipRef& c, std::initializer_list<const char*> types) {
        // The lambda takes the raw pointer because the clip stores it: a ClipRef captured here
        // would make the clip own itself, and the check below that a removed button is really
        // freed would fail. The fixture serves as the listener key, so a second listen() for the
        // same clip and type would add nothing.
        Clip* self = c.get();
        for (const char* t : types)
            c->addEventListener(t, this,
                                [this, self](PointerEvent& e) { j.add(e.type + ":" + self->name()); });
    }
    void tap(double x, double y) {
        router.down(x, y);
        router.up(x, y);
    }

    // The order of these members matters: the stage refers to the loop and the router to the
    // stage, so they are built in this order and destroyed in reverse.
    EventLoop loop{true};
    Stage stage{loop};
    PointerRouter router{stage};
    std::shared_ptr<SymbolLibrary> lib = shapes();
    Journal j;
};

// Lays clips out side by side, one situation to each stretch of x, and asks the router for the
// target without sending any event. Hidden clips, and clips inside hidden parents, must give way,
// while a fully transparent one must not.
TEST_F(Pointer, TheTopmostVisibleClipTakesThePress) {
    ClipRef scene = add("group", "scene", *stage.root());
    ClipRef under = add("box", "under", *scene, 0, 0);
    ClipRef over = add("box", "over", *scene, 50, 0);    // later child: above
    ClipRef badge = add("disc", "badge", *under, 0, 50); // a child lies above its parent's shape
    ClipRef hidden = add("box", "hidden", *scene, 300, 0);
    hidden->setVisible(false);
    ClipRef hiddenParent = add("group", "hiddenParent", *scene, 500, 0);
    add("box", "inHidden", *hiddenParent);
    hiddenParent->setVisible(false);
    ClipRef corner = add("round", "corner", *scene, 0, 300);
    ClipRef flat = add("box", "flat", *scene, 700, 0);
    // Flattened to a line at y = 0. The press at (750, 0) lies exactly on that line and must still
    // miss.
    flat->setScaleY(0);
    ClipRef faded = add("box", "faded", *scene, 900, 0);
    faded->setAlpha(0); // still there for the finger
    struct Case {
        double x, y;
        const char* target;
    };
    // The shapes are tested, not their boxes. The badge's centre is (50, 100) with radius 50: (20,
    // 90) is about 32 away and hits, while (2, 52) is about 68 away and falls through to "under".
    // The corner's arc is centred on (20, 320) with radius 20: (3, 303) is about 24 away and
    // misses.
    const Case cases[] = {
        {10, 10, "under"},   {75, 10, "over"}, {120, 10, "over"},  {20, 90, "badge"},
        {2, 52, "under"}, // inside the disc's box but outside the disc
        {160, 10, "-"},      {350, 50, "-"},   {550, 50, "-"},     {3, 303, "-"}, // the rounded-off corner
        {50, 350, "corner"}, {750, 0, "-"},    {950, 50, "faded"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hitName(c.x, c.y), c.target) << c.x << "," << c.y;
}

// The button listens for the press as well, so its silence in the first tap shows that nothing
// passes through the cover, not even to a clip that would want it. Hiding the cover is enough to
// open the way again.
TEST_F(Pointer, ACoveredClipDoesNotGetTheTap) {
    ClipRef button = add("box", "button", *stage.root(), 100, 100);
    ClipRef cover = add("box", "cover", *stage.root(), 100, 100);
    listen(button, {ev::MouseDown, ev::Click});
    listen(cover, {ev::Click});
    tap(150, 150);
    EXPECT_EQ(j.take(), "click:cover");
    cover->setVisible(false);
    tap(150, 150);
    EXPECT_EQ(j.take(), "mouseDown:button click:button");
}

// Asks for the target at two points of the same small tree while one switch at a time is changed.
TEST_F(Pointer, MouseSwitchesDecideWhoTakesTheHit) {
    struct Case {
        const char* name;
        std::function<void(Clip& button, Clip& label, Clip& panel, Clip& caption)> setup;
        const char* atLabel;   // a press on the label, a child of the button
        const char* atCaption; // a press on the caption that lies over the button, a sibling
    };
    // The three switches reach differently far. mouseEnabled takes out one clip: the disabled
    // caption yields to the button beneath it, not to its parent, and the disabled label to the
    // button that holds it. mouseChildren off keeps the hit but names the container as target.
    // setInputEnabled(false) takes out the whole branch, so the label is lost along with its
    // button.
    const Case cases[] = {
        {"all on", [](Clip&, Clip&, Clip&, Clip&) {}, "label", "caption"},
        {"label mouseEnabled off: its parent", [](Clip&, Clip& l, Clip&, Clip&) { l.mouseEnabled = false; },
         "button", "caption"},
        {"label and button off: the nearest enabled ancestor",
         [](Clip& b, Clip& l, Clip&, Clip&) { b.mouseEnabled = l.mouseEnabled = false; }, "panel", "caption"},
        {"caption off: the button below it", [](Clip&, Clip&, Clip&, Clip& c) { c.mouseEnabled = false; },
         "label", "button"},
        {"button mouseChildren off: it takes its children's hits",
         [](Clip& b, Clip&, Clip&, Clip&) { b.mouseChildren = false; }, "button", "caption"},
        {"panel mouseChildren off: it takes everything",
         [](Clip&, Clip&, Clip& p, Clip&) { p.mouseChildren = false; }, "panel", "panel"},
        {"button input off: nothing below it, the panel behind",
         [](Clip& b, Clip&, Clip&, Clip&) { b.setInputEnabled(false); }, "panel", "caption"},
        {"button input off and on again",
         [](Clip& b, Clip&, Clip&, Clip&) { b.setInputEnabled(false), b.setInputEnabled(true); }, "label",
         "caption"},
        {"panel input off: nothing at all", [](Clip&, Clip&, Clip& p, Clip&) { p.setInputEnabled(false); },
         "-", "-"},
        {"label hidden: the button's own shape", [](Clip&, Clip& l, Clip&, Clip&) { l.setVisible(false); },
         "button", "caption"},
    };
    for (const auto& c : cases) {
        // The tree is built anew for each row, so a switch set by one row can't colour the next.
        stage.root()->removeAllChildren();
        ClipRef panel = add("group", "panel", *stage.root());
        ClipRef backdrop = add("box", "backdrop", *panel); // 400 x 100: the panel's own face
        backdrop->setScaleX(4);
        // A group has no face to press, so this box gives the panel one: being disabled itself, it
        // passes its hits up to the panel.
        backdrop->mouseEnabled = false;
        ClipRef button = add("box", "button", *panel, 100, 0);
        ClipRef label = add("caption", "label", *button);             // 100 x 30 at the button's top
        ClipRef caption = add("caption", "caption", *panel, 100, 60); // over the button's lower half
        c.setup(*button, *label, *panel, *caption);
        // Both points lie at x = 150, within the button's 100 to 200. At y = 10 the label (0 to
        // 30) is on top, at y = 75 the caption (60 to 90); the backdrop is behind both.
        EXPECT_EQ(hitName(150, 10), c.atLabel) << c.name;
        EXPECT_EQ(hitName(150, 75), c.atCaption) << c.name;
    }
}

TEST_F(Pointer, StageInputOffBlocksEverything) {
    ClipRef button = add("box", "button", *stage.root());
    listen(button, {ev::MouseDown, ev::MouseUp, ev::Click, ev::MouseMove});
    listen(stage.root(), {ev::MouseDown, ev::MouseUp});
    stage.inputEnabled = false;
    EXPECT_EQ(hitName(50, 50), "-");
    tap(50, 50);
    router.move(60, 60);
    EXPECT_EQ(j.take(), "");
    // The pointer position is still followed while input is off, though no move event goes out.
    EXPECT_EQ(stage.pointer.x, 60);
    // A press taken while input was off is no press: switching input on before the release gives no click.
    router.down(50, 50);
    stage.inputEnabled = true;
    router.up(50, 50);
    // The release finds its target afresh, so button and root hear it, but a click also needs a
    // press that had a target.
    EXPECT_EQ(j.take(), "mouseUp:button mouseUp:root");
}

TEST_F(Pointer, EventsBubbleFromTheTargetThroughItsAncestors) {
    ClipRef panel = add("group", "panel", *stage.root());
    ClipRef ok = add("box", "ok", *panel, 0, 0);
    ClipRef other = add("box", "other", *stage.root(), 300, 0);
    for (auto& c : {panel, ok, other})
        listen(c, {ev::MouseDown, ev::MouseUp, ev::Click, ev::ReleaseOutside});
    // The root listens for the release alone, which is why the expected lines never show it
    // hearing a press or a click.
    listen(stage.root(), {ev::MouseUp});
    struct Case {
        const char* name;
        double downX, upX;
        const char* events;
    };
    // A release first sends mouseUp to whatever lies under the pointer, or to the root when
    // nothing does. Then comes a second event for the clip that was pressed: click if the release
    // hit the same clip, releaseOutside if not. In the second row ok covers x 0 to 100 and other
    // 300 to 400, so the release at 350 gives mouseUp to other and releaseOutside to ok. Without a
    // pressed clip there is no second event.
    const Case cases[] = {
        {"tap", 50, 60,
         "mouseDown:ok mouseDown:panel mouseUp:ok mouseUp:panel mouseUp:root click:ok click:panel"},
        {"release on another clip", 50, 350,
         "mouseDown:ok mouseDown:panel mouseUp:other mouseUp:root releaseOutside:ok releaseOutside:panel"},
        {"release on nothing", 50, 800,
         "mouseDown:ok mouseDown:panel mouseUp:root releaseOutside:ok "
         "releaseOutside:panel"},
        {"press on nothing, release on ok", 800, 50, "mouseUp:ok mouseUp:panel mouseUp:root"},
        {"press and release on nothing", 800, 900, "mouseUp:root"},
    };
    for (const auto& c : cases) {
        router.down(c.downX, 50);
        router.up(c.upX, 50);
        EXPECT_EQ(j.take(), c.events) << c.name;
    }
    // The target of each event is the clip under the pointer, whoever hears it.
    Clip* seenTarget = nullptr;
    Clip* seenCurrent = nullptr;
    // Its value is never read; the address alone tells this listener from others.
    int key;
    panel->addEventListener(ev::Click, &key, [&](PointerEvent& e) {
        seenTarget = e.target;
        seenCurrent = e.currentTarget;
    });
    tap(50, 50);
    EXPECT_EQ(seenTarget, ok.get());
    EXPECT_EQ(seenCurrent, panel.get());
}

// Stopping works between clips, not between listeners: ok's second listener, added after the one
// that stops the click, still hears it, while the panel does not. The panel's mouseUp shows that
// the stop belongs to that one event and not to the tap.
TEST_F(Pointer, StoppingAnEventEndsItsBubbling) {
    ClipRef panel = add("group", "panel", *stage.root());
    ClipRef ok = add("box", "ok", *panel);
    int key;
    ok->addEventListener(ev::Click, &key, [](PointerEvent& e) { e.stopped = true; });
    listen(ok, {ev::Click});
    listen(panel, {ev::Click, ev::MouseUp});
    tap(10, 10);
    EXPECT_EQ(j.take(), "mouseUp:panel click:ok");
}

// A listener is known by its event type and key together, and the first one registered stays. Were
// the second key1 callback to replace it, calls would be 100; were both kept, 101. The count of 2
// in other is the click under key2 plus the mouseDown under key1.
TEST_F(Pointer, TheSameListenerTwiceHearsOnce) {
    ClipRef ok = add("box", "ok", *stage.root());
    int calls = 0, other = 0;
    int key1, key2;
    ok->addEventListener(ev::Click, &key1, [&](PointerEvent&) { ++calls; });
    ok->addEventListener(ev::Click, &key1, [&](PointerEvent&) { calls += 100; });
    ok->addEventListener(ev::Click, &key2, [&](PointerEvent&) { ++other; });
    ok->addEventListener(ev::MouseDown, &key1, [&](PointerEvent&) { ++other; }); // another type: its own
    tap(10, 10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(other, 2);
    // Removal goes by the same pair, so the click listener under key2 stays and the clip still
    // reports one for that type.
    ok->removeEventListener(ev::Click, &key1);
    EXPECT_FALSE(ok->hasEventListener(ev::Click, &key1));
    EXPECT_TRUE(ok->hasEventListener(ev::Click));
    tap(10, 10);
    EXPECT_EQ(calls, 1);
}

// The listener takes its own clip off the stage in the middle of the release. The panel hears that
// mouseUp even so, which means the way up can't depend on the clip still having its parent once
// the listener has run. The click that would follow is dropped for the panel too.
TEST_F(Pointer, AButtonRemovedByItsOwnPressHearsNothingMore) {
    ClipRef panel = add("group", "panel", *stage.root());
    std::weak_ptr<Clip> weak;
    {
        // This reference ends with the block, leaving the tree as the owner, so the removal during
        // the tap lets go of the clip.
        ClipRef close = add("box", "close", *panel);
        weak = close;
        int key;
        close->addEventListener(ev::MouseUp, &key,
                                [](PointerEvent& e) { e.currentTarget->removeFromParent(); });
        listen(close, {ev::Click});
    }
    listen(panel, {ev::Click, ev::MouseUp});
    tap(10, 10);
    // The panel still hears the release it lay under; nothing more reaches the removed button.
    EXPECT_EQ(j.take(), "mouseUp:panel");
    // Fails if the router, an event or a listener still holds the button after the tap.
    EXPECT_TRUE(weak.expired());
}

TEST_F(Pointer, ADragKeepsTheOffsetAtWhichItWasGrabbed) {
    struct Case {
        const char* name;
        double parentX, parentScale;
        bool lockCenter;
        std::optional<Rect> bounds;
        double wantX, wantY; // after pressing at (130, 120) and moving to (200, 170)
    };
    // In the scaled row the item starts at (100 - 20) / 2 = 40, which is 100 on stage. The press
    // at 130 is 15 parent units into it; the pointer ends at (200 - 20) / 2 = 90, so x becomes 90
    // - 15 = 75. In the last row x would be 170 and is held to 150, while y is free to reach 150.
    const Case cases[] = {
        {"grab offset kept", 0, 1, false, {}, 170, 150},
        {"in a moved and scaled parent", 20, 2, false, {}, 75, 150}, // 35 parent units, 70 on stage
        {"centre locked to the pointer", 0, 1, true, {}, 200, 170},
        {"kept inside the bounds", 0, 1, false, Rect{0, 0, 150, 1000}, 150, 150},
    };
    for (const auto& c : cases) {
        stage.root()->removeAllChildren();
        ClipRef holder = add("group", "holder", *stage.root(), c.parentX, 0);
        holder->setScaleX(c.parentScale);
        ClipRef item = add("box", "item", *holder);
        item->setX((100 - c.parentX) / c.parentScale);
        item->setY(100);
        int key;
        // The drag starts inside the press, so the grab offset comes from the pointer position of
        // that very press.
        item->addEventListener(ev::MouseDown, &key,
                               [&](PointerEvent& e) { e.currentTarget->startDrag(c.lockCenter, c.bounds); });
        router.down(130, 120);
        double startX = item->x();
        // Five steps of (14, 10) end at (200, 170). Going there in steps shows that the offset
        // doesn't drift from one move to the next.
        for (int step = 1; step <= 5; ++step)
            router.move(130 + 14 * step, 120 + 10 * step);
        EXPECT_DOUBLE_EQ(item->x(), c.wantX) << c.name << " (from " << startX << ")";
        EXPECT_DOUBLE_EQ(item->y(), c.wantY) << c.name;
        item->stopDrag();
        router.up(200, 170);
        router.move(10, 10);
        EXPECT_DOUBLE_EQ(item->x(), c.wantX) << c.name << ": moved after stopDrag";
    }
}

TEST_F(Pointer, MovesReachTheClipUnderThePointer) {
    ClipRef a = add("box", "a", *stage.root(), 0, 0);
    ClipRef b = add("box", "b", *stage.root(), 200, 0);
    listen(a, {ev::MouseMove});
    listen(b, {ev::MouseMove});
    router.move(50, 50);
    router.move(250, 50);
    router.down(250, 50);
    // The press on b doesn't bind later moves to b: the target is looked up anew, and a hears this
    // one.
    router.move(60, 50); // pressed or not
    EXPECT_EQ(j.take(), "mouseMove:a mouseMove:b mouseMove:a");
    EXPECT_EQ(stage.pointer.x, 60);
}

// Unlike the events of a tap, this one goes straight to the clips that listen, parent before
// child, and doesn't bubble: otherwise level would appear a second time for deep. A clip that
// isn't on stage hears nothing.
TEST_F(Pointer, LeavingTheStageReachesEveryListener) {
    ClipRef level = add("group", "level", *stage.root());
    ClipRef deep = add("box", "deep", *level);
    ClipRef off = lib->create("box"); // not on stage
    off->setName("off");
    listen(level, {ev::MouseLeave});
    listen(deep, {ev::MouseLeave});
    listen(off, {ev::MouseLeave});
    router.leave();
    EXPECT_EQ(j.take(), "mouseLeave:level mouseLeave:deep");
}

} // namespace
} // namespace qv::rt
