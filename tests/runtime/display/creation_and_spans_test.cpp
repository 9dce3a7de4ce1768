// A new instance: its frame-1 children and their frame-1 handlers first, then its own; children placed on a
// span of frames live only inside it; children added by code stay.

#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/display/stage.h"
#include "runtime/display/symbol_library.h"
#include "runtime/events/event_loop.h"

namespace qv::rt {
namespace {

using testing::Journal;
using testing::SymbolLibrary;

class Creation : public ::testing::Test {
  protected:
    void tick() { loop.advanceOneFrame(); }
    // Binds a frame-1 handler on every instance of `sym` that journals its name.
    void journalFrame1(const std::string& sym) {
        lib->onCreate(sym, [this](Clip& c) {
            Clip* self = &c;
            c.addFrameScript(0,
                             [this, self] { j.add(self->name().empty() ? self->def().name : self->name()); });
        });
    }

    EventLoop loop{true};
    Stage stage{loop};
    std::shared_ptr<SymbolLibrary> lib = SymbolLibrary::make();
    Journal j;
};

TEST_F(Creation, ANewClipShowsFrameOneAndPlays) {
    lib->symbol("three", 3);
    ClipRef c = lib->create("three");
    EXPECT_EQ(c->currentFrame(), 1);
    EXPECT_TRUE(c->playing());
    stage.root()->addChild(c);
    tick();
    EXPECT_EQ(c->currentFrame(), 2);
}

TEST_F(Creation, ChildrenRunTheirFrameOneHandlersBeforeTheParent) {
    lib->symbol("panel", 2);
    lib->symbol("button", 1);
    lib->symbol("icon", 1);
    lib->place("panel", "okBtn", "button");
    lib->place("panel", "noBtn", "button");
    lib->place("button", "glyph", "icon");
    lib->place("panel", "later", "icon", 2, 2);
    for (const char* s : {"panel", "button", "icon"})
        journalFrame1(s);
    ClipRef panel = lib->create("panel");
    // Siblings all stand in place before the first of their handlers runs.
    EXPECT_EQ(j.take(), "glyph glyph okBtn noBtn panel");
    ASSERT_TRUE(panel->child("okBtn"));
    EXPECT_TRUE(panel->child("okBtn")->child("glyph"));
    EXPECT_FALSE(panel->child("later"));
    // Handlers bound while the instance was made are not pending: frame 1 already ran them.
    stage.root()->addChild(panel);
    panel->stop();
    tick();
    EXPECT_EQ(j.take(), "");
}

TEST_F(Creation, AChildStandsInPlaceWhenItsFrameOneHandlerRuns) {
    // A popup placed on its parent's timeline hides itself and wires its button on its first frame; the
    // creator gets it already hidden, where its parent placed it.
    lib->symbol("screen", 3);
    lib->symbol("popup", 1);
    lib->symbol("button", 1);
    lib->place("screen", "popup", "popup", 1, 3, 40, 50);
    lib->place("popup", "closeBtn", "button", 1, 1, 5, 5);
    std::string seen;
    lib->onCreate("popup", [&](Clip& c) {
        Clip* self = &c;
        c.addFrameScript(0, [&, self] {
            seen = self->name() + (self->parent() ? " in " + self->parent()->def().name : " alone") + " at " +
                   std::to_string(int(self->x())) + "," + std::to_string(int(self->y()));
            self->setVisible(false);
            self->child("closeBtn")->setX(99);
        });
    });
    ClipRef screen = lib->create("screen");
    EXPECT_EQ(seen, "popup in screen at 40,50");
    ClipRef popup = screen->child("popup");
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->visible());
    EXPECT_EQ(popup->child("closeBtn")->x(), 99);
    // Moving on inside the span keeps what the handler did.
    stage.root()->addChild(screen);
    tick();
    tick();
    EXPECT_EQ(screen->currentFrame(), 3);
    EXPECT_EQ(screen->child("popup"), popup);
    EXPECT_FALSE(popup->visible());
}

TEST_F(Creation, ASpanChildEnteredByAGoToRunsItsFrameOneBeforeTheParentsFrame) {
    lib->symbol("host", 3);
    lib->symbol("item", 1);
    lib->place("host", "item", "item", 2, 3);
    journalFrame1("item");
    ClipRef host = lib->create("host");
    host->addFrameScript(1, j.note("host2"));
    host->gotoAndStop(2);
    EXPECT_EQ(j.take(), "item host2");
}

TEST_F(Creation, SpanChildrenLiveOnlyInsideTheirSpan) {
    lib->symbol("host", 6);
    lib->symbol("item", 1);
    lib->place("host", "item", "item", 2, 4);
    ClipRef host = lib->create("host");
    host->stop();
    struct Step {
        int frame;
        bool present;
        int identity; // instances numbered in order of appearance
    };
    const Step steps[] = {{1, false, 0}, {2, true, 1}, {3, true, 1},  {4, true, 1},  {5, false, 0},
                          {3, true, 2},  {2, true, 2}, {6, false, 0}, {1, false, 0}, {4, true, 3}};
    std::vector<Clip*> seen;
    std::vector<ClipRef> keep; // so that a new instance cannot reuse a freed one's address
    for (const auto& s : steps) {
        host->gotoAndStop(s.frame);
        ClipRef item = host->child("item");
        ASSERT_EQ(bool(item), s.present) << "frame " << s.frame;
        if (!item) continue;
        auto it = std::find(seen.begin(), seen.end(), item.get());
        int id = it == seen.end() ? (seen.push_back(item.get()), keep.push_back(item), int(seen.size()))
                                  : int(it - seen.begin()) + 1;
        EXPECT_EQ(id, s.identity) << "frame " << s.frame;
        EXPECT_EQ(item->parent(), host.get());
    }
}

TEST_F(Creation, SpanChildrenFollowAPlayingParentAcrossTheWrap) {
    lib->symbol("loop", 4);
    lib->symbol("a", 1);
    lib->symbol("b", 1);
    lib->place("loop", "whole", "a", 1, 4);
    lib->place("loop", "tail", "b", 3, 4);
    ClipRef host = lib->create("loop");
    stage.root()->addChild(host);
    ClipRef whole = host->child("whole");
    std::vector<ClipRef> tails;
    for (int i = 0; i < 8; ++i) {
        tick();
        EXPECT_EQ(host->child("whole"), whole) << "tick " << i;
        ClipRef t = host->child("tail");
        EXPECT_EQ(bool(t), host->currentFrame() >= 3) << "tick " << i;
        if (t && (tails.empty() || tails.back() != t)) tails.push_back(t);
    }
    EXPECT_EQ(tails.size(), 2u); // one per pass through frames 3 and 4
}

TEST_F(Creation, ChildrenAddedByCodeStayOnEveryFrame) {
    lib->symbol("host", 4);
    lib->symbol("item", 1);
    lib->place("host", "placed", "item", 1, 2);
    ClipRef host = lib->create("host");
    ClipRef added = Clip::createEmpty("added");
    host->addChild(added);
    for (int f : {2, 3, 4, 1, 3}) {
        host->gotoAndStop(f);
        EXPECT_EQ(host->child("added"), added) << f;
    }
    EXPECT_EQ(host->child("added"), host->childAt(host->numChildren() - 1)); // above the placed ones
}

TEST_F(Creation, APlacedChildRemovedByCodeStaysAwayUntilTheSpanIsEnteredAgain) {
    lib->symbol("host", 5);
    lib->symbol("item", 1);
    lib->place("host", "item", "item", 1, 3);
    ClipRef host = lib->create("host");
    host->stop();
    host->child("item")->removeFromParent();
    host->gotoAndStop(2);
    host->gotoAndStop(3);
    EXPECT_FALSE(host->child("item"));
    host->gotoAndStop(4);
    host->gotoAndStop(1);
    EXPECT_TRUE(host->child("item"));
}

TEST_F(Creation, PlacedChildrenKeepThePlacementOrderBelowCodeAddedOnes) {
    lib->symbol("host", 3);
    lib->symbol("item", 1);
    lib->place("host", "back", "item", 1, 3);
    lib->place("host", "middle", "item", 2, 3);
    lib->place("host", "front", "item", 1, 3);
    ClipRef host = lib->create("host");
    host->addChild(Clip::createEmpty("code"));
    host->gotoAndStop(2);
    std::string order;
    for (auto& c : host->children())
        order += c->name() + " ";
    EXPECT_EQ(order, "back middle front code ");
}

TEST_F(Creation, KeyedMotionMovesAChildUntilCodeMovesIt) {
    lib->symbol("host", 5);
    lib->symbol("item", 1);
    PlacementDef& p = lib->place("host", "item", "item", 1, 5);
    TransformKey k1, k5;
    k1.frame = 1;
    k1.x = 0;
    k5.frame = 5;
    k5.x = 100;
    k5.visible = false;
    p.keys = {k1, k5};
    ClipRef host = lib->create("host");
    host->stop();
    ClipRef item = host->child("item");
    host->gotoAndStop(3);
    EXPECT_DOUBLE_EQ(item->x(), 50);
    EXPECT_TRUE(item->visible());
    item->setVisible(true); // code takes the visibility over
    host->gotoAndStop(5);
    EXPECT_DOUBLE_EQ(item->x(), 100);
    EXPECT_TRUE(item->visible());
    item->setX(7); // and now the position
    host->gotoAndStop(2);
    EXPECT_DOUBLE_EQ(item->x(), 7);
}

} // namespace
} // namespace qv::rt
