// One frame tick: pending handlers, then playing clips advance (parents first, children in depth order,
// clips made or marked during the tick wait), then the per-tick listeners, then drawing.

#include <gtest/gtest.h>

#include "runtime/display/stage.h"
#include "runtime/display/symbol_library.h"
#include "runtime/events/event_loop.h"

namespace qv::rt {
namespace {

using testing::Journal;
using testing::SymbolLibrary;

class FrameTick : public ::testing::Test {
  protected:
    FrameTick() { lib->symbol("three", 3); }
    ClipRef make(const std::string& name, Clip& parent) {
        ClipRef c = lib->create("three");
        c->setName(name);
        parent.addChild(c);
        return c;
    }
    // Journals "<name><frame>" whenever the clip enters frame 2 or 3.
    void watch(const ClipRef& c) {
        Clip* self = c.get();
        for (int i : {1, 2})
            c->addFrameScript(i, [this, self, i] { j.add(self->name() + std::to_string(i + 1)); });
    }
    void tick() { loop.advanceOneFrame(); }

    EventLoop loop{true};
    Stage stage{loop};
    std::shared_ptr<SymbolLibrary> lib = SymbolLibrary::make();
    Owner owner{loop, "test"};
    Journal j;
};

TEST_F(FrameTick, RunsPendingThenAdvancesParentsFirstThenListenersThenDrawing) {
    ClipRef p = make("P", *stage.root());
    ClipRef c1 = make("C1", *p);
    ClipRef c2 = make("C2", *p);
    ClipRef q = make("Q", *stage.root());
    for (auto& c : {p, c1, c2, q})
        watch(c);
    ClipRef marked = make("M", *stage.root());
    marked->stop();
    marked->addFrameScript(0, j.note("pending"));
    loop.addTickListener(owner, this, j.note("listener"));
    loop.setRenderHook(j.note("render"));
    tick();
    EXPECT_EQ(j.take(), "pending P2 C12 C22 Q2 listener render");
    p->setChildIndex(c2, 0); // C2 now lies below C1
    tick();
    EXPECT_EQ(j.take(), "P3 C23 C13 Q3 listener render");
}

TEST_F(FrameTick, APlayingClipAdvancesOneFramePerTickAndWraps) {
    ClipRef c = make("C", *stage.root());
    c->addFrameScript(0, j.note("1"));
    c->addFrameScript(1, j.note("2"));
    c->addFrameScript(2, j.note("3"));
    for (int i = 0; i < 7; ++i)
        tick();
    // The binding on frame 1 made it pending: it runs at the first tick, then once per wrap.
    EXPECT_EQ(j.take(), "1 2 3 1 2 3 1 2");
    EXPECT_EQ(c->currentFrame(), 2);
    c->stop();
    tick();
    EXPECT_EQ(c->currentFrame(), 2);
}

TEST_F(FrameTick, ClipsMadeOrMarkedDuringTheTickDoNotAdvanceInIt) {
    ClipRef p = make("P", *stage.root());
    ClipRef late = make("L", *stage.root()); // walked after P
    ClipRef made;
    p->addFrameScript(1, [&] {
        made = make("N", *late); // walked in this very tick
        late->addFrameScript(0, j.note("late-pending"));
    });
    tick();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->currentFrame(), 1);
    EXPECT_EQ(late->currentFrame(), 1);
    EXPECT_EQ(j.take(), "");
    tick();
    EXPECT_EQ(j.take(), "late-pending");
    EXPECT_EQ(made->currentFrame(), 2);
    EXPECT_EQ(late->currentFrame(), 2);
}

TEST_F(FrameTick, AClipMadeBetweenTicksAdvancesAtTheNext) {
    Owner timers(loop);
    ClipRef made;
    loop.setTimeout(timers, 10, [&] { made = make("N", *stage.root()); });
    loop.advance(40); // the timeout at 10, the tick at 33.3
    ASSERT_TRUE(made);
    EXPECT_EQ(made->currentFrame(), 2);
}

TEST_F(FrameTick, AClipMayRemoveAndDropItselfInItsOwnHandler) {
    ClipRef p = make("P", *stage.root());
    ClipRef child = make("C", *p);
    watch(child);
    std::weak_ptr<Clip> weak = p;
    p->addFrameScript(1, [&] {
        Clip* self = weak.lock().get();
        p.reset(); // the last outside reference
        self->removeFromParent();
        j.add("removed");
        self->setX(5); // still alive until the handler returns
    });
    tick();
    EXPECT_EQ(j.take(), "removed"); // its child did not advance after the removal
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(child->currentFrame(), 1);
    tick();
    EXPECT_EQ(child->currentFrame(), 1); // off stage now
}

TEST_F(FrameTick, AClipRemovedDuringTheTickIsNotAdvanced) {
    ClipRef a = make("A", *stage.root());
    ClipRef b = make("B", *stage.root());
    watch(b);
    a->addFrameScript(1, [&] { b->removeFromParent(); });
    tick();
    EXPECT_EQ(b->currentFrame(), 1);
    EXPECT_EQ(j.take(), "");
}

TEST_F(FrameTick, AClipMovedDuringTheTickAdvancesOnce) {
    ClipRef a = make("A", *stage.root());
    ClipRef holder = make("H", *stage.root());
    holder->stop();
    a->addFrameScript(1, [&] { holder->addChild(a); }); // later in the walk
    tick();
    EXPECT_EQ(a->currentFrame(), 2);
}

TEST_F(FrameTick, RemovingAClipInsideAGoToEndsItsHandlerSafely) {
    ClipRef p = make("P", *stage.root());
    p->stop();
    std::weak_ptr<Clip> weak = p;
    p->addFrameScript(2, [&] {
        Clip* self = weak.lock().get();
        self->removeFromParent();
        p.reset();
        self->stop();
    });
    weak.lock()->gotoAndStop(3);
    EXPECT_TRUE(weak.expired());
}

} // namespace
} // namespace qv::rt
