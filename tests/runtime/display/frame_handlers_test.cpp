// Frames, bound handlers, go-to and the pending mark of a handler bound to the frame shown.

#include <gtest/gtest.h>

#include "runtime/display/stage.h"
#include "runtime/display/symbol_library.h"
#include "runtime/events/activity_log.h"
#include "runtime/events/event_loop.h"

namespace qv::rt {
namespace {

using testing::Journal;
using testing::SymbolLibrary;

// The symbol five has 5 frames with labels a, b and c on frames 1, 3 and 5, so frames 2 and 4
// carry none. Handlers are bound by index from 0 while go-tos count frames from 1: index 2 is
// frame 3. Lines traced through the stage are collected in traces.
class FrameHandlers : public ::testing::Test {
  protected:
    FrameHandlers() {
        lib->symbol("five", 5, {{"a", 1}, {"b", 3}, {"c", 5}});
        stage.setTraceSink([this](const std::string& l) { traces.push_back(l); });
    }
    // A new clip is on frame 1 and playing, so a tick moves it on to frame 2 unless a test stops
    // it first.
    ClipRef onStage(const std::string& sym) {
        ClipRef c = lib->create(sym);
        stage.root()->addChild(c);
        return c;
    }
    void tick() { loop.advanceOneFrame(); }

    EventLoop loop{true};
    Stage stage{loop};
    std::shared_ptr<SymbolLibrary> lib = SymbolLibrary::make();
    Journal j;
    std::vector<std::string> traces;
};

TEST_F(FrameHandlers, NumberFramesFromOneAndBindByIndexFromZero) {
    struct Case {
        int bindIndex;
        int gotoFrame;
        bool runs;
    };
    // No tick follows, so what counts is what the go-to itself runs. Binding index 0 only marks
    // the shown frame 1 for a later tick, and going to frame 1 from there is no move, so ran stays
    // 0.
    const Case cases[] = {
        {0, 1, false},                                // frame 1 is shown: no go-to runs
        {1, 2, true},   {2, 3, true},  {4, 5, true},  // the last frame is index 4
        {2, 2, false},  {3, 5, false}, {5, 5, false}, // past the last frame: nothing is bound
        {-1, 1, false},
    };
    for (const auto& c : cases) {
        ClipRef clip = lib->create("five");
        clip->stop();
        int ran = 0;
        clip->addFrameScript(c.bindIndex, [&] { ++ran; });
        clip->gotoAndStop(c.gotoFrame);
        EXPECT_EQ(ran, c.runs ? 1 : 0) << "bind " << c.bindIndex << " go to " << c.gotoFrame;
        EXPECT_EQ(clip->currentFrame(), c.gotoFrame);
    }
    ClipRef clip = lib->create("five");
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->totalFrames(), 5);
    EXPECT_FALSE(clip->hasFrameScript(5));
}

TEST_F(FrameHandlers, BindingReplacesWhatWasThereAuthoredActionsIncluded) {
    // Authored actions are keyed by frame number, 3 here, while the calls on the clip take the
    // index, 2: both mean the same frame.
    lib->def("five").actions[3] = {testing::stopAction()};
    ClipRef clip = onStage("five");
    EXPECT_TRUE(clip->hasFrameScript(2)); // the authored stop
    clip->addFrameScript(2, j.note("first"));
    clip->addFrameScript(2, j.note("second"));
    clip->gotoAndPlay(3);
    EXPECT_EQ(j.take(), "second");
    EXPECT_TRUE(clip->playing()); // the authored stop is gone
    tick();
    EXPECT_EQ(clip->currentFrame(), 4);
    // Clearing leaves the frame empty; the authored stop that was replaced does not come back.
    clip->clearFrameScript(2);
    EXPECT_FALSE(clip->hasFrameScript(2));
}

TEST_F(FrameHandlers, EveryFormOfGoToRunsTheHandlerBeforeReturning) {
    struct Case {
        const char* name;
        std::function<void(Clip&)> go;
        int frame;
        bool playing;
    };
    const Case cases[] = {
        {"gotoAndStop(3)", [](Clip& c) { c.gotoAndStop(3); }, 3, false},
        {"gotoAndPlay(3)", [](Clip& c) { c.gotoAndPlay(3); }, 3, true},
        {"gotoAndStop(b)", [](Clip& c) { c.gotoAndStop("b"); }, 3, false},
        {"gotoAndPlay(c)", [](Clip& c) { c.gotoAndPlay("c"); }, 5, true},
        {"nextFrame", [](Clip& c) { c.nextFrame(); }, 2, false},
        {"prevFrame from 5", [](Clip& c) { c.gotoAndStop(5), c.prevFrame(); }, 4, false},
    };
    for (const auto& c : cases) {
        ClipRef clip = onStage("five");
        int shown = 0;
        // Frame 1 is left out because it is the frame shown when the clip is made. i is captured
        // by value, since the loop variable is gone when the handler runs. Going from 5 to 4 sets
        // shown twice, and the later value, 4, is the one checked.
        for (int i = 1; i < 5; ++i)
            clip->addFrameScript(i, [&, i] { shown = i + 1; });
        c.go(*clip);
        EXPECT_EQ(shown, c.frame) << c.name;
        EXPECT_EQ(clip->currentFrame(), c.frame) << c.name;
        EXPECT_EQ(clip->playing(), c.playing) << c.name;
        clip->removeFromParent();
    }
}

TEST_F(FrameHandlers, AuthoredActionsRunAsTheFramesHandler) {
    using K = FrameAction::Kind;
    struct Case {
        const char* name;
        std::vector<FrameAction> onFrame2;
        int frame;
        bool playing;
    };
    // frame and playing hold after a single tick into frame 2, so a go-to made there finishes
    // within that tick and the clip does not step on from where it lands. In the last row the move
    // ends frame 2's list: Play is dropped and the clip stays stopped on 4.
    const Case cases[] = {
        {"stop", {{K::Stop, 0, {}}}, 2, false},
        {"play", {{K::Play, 0, {}}}, 2, true},
        {"go to 4 and stop", {{K::GotoAndStop, 4, {}}}, 4, false},
        {"go to c and play", {{K::GotoLabelPlay, 0, "c"}}, 5, true},
        {"go to b and stop", {{K::GotoLabelStop, 0, "b"}}, 3, false},
        {"go to the language frame", {{K::GotoLanguageLabel, 0, {}}}, 4, false},
        {"a missing language stops in place", {{K::GotoLanguageLabel, 0, {}}}, 2, false},
        {"nothing after a move", {{K::GotoAndStop, 4, {}}, {K::Play, 0, {}}}, 4, false},
    };
    lib->symbol("langs", 5, {{"english", 3}, {"french", 4}});
    for (const auto& c : cases) {
        // Rows that expect frame 2 get a language without a label. That matters to the
        // missing-language row; stop and play do not ask for a language.
        Stage::setLanguageProvider([&] { return std::string(c.frame == 2 ? "klingon" : "french"); });
        lib->def("langs").actions = {{2, c.onFrame2}};
        lib->def("five").actions = {{2, c.onFrame2}};
        bool lang = c.onFrame2[0].kind == K::GotoLanguageLabel;
        ClipRef clip = onStage(lang ? "langs" : "five");
        tick(); // plays into frame 2
        EXPECT_EQ(clip->currentFrame(), c.frame) << c.name;
        EXPECT_EQ(clip->playing(), c.playing) << c.name;
        clip->removeFromParent();
    }
    // The provider is static and refers to the loop's c, so it must be cleared before anything
    // outside the loop can call it.
    Stage::setLanguageProvider(nullptr);
}

TEST_F(FrameHandlers, GoToNestsToAnyDepthWithinOneCall) {
    ClipRef a = onStage("five");
    ClipRef b = onStage("five");
    // A click handler walks a through several labels; a's frames move b on the way.
    a->addFrameScript(2, [&] {
        j.add("a3");
        b->gotoAndStop("c");
        a->gotoAndStop(4);
        j.add("a3-end");
    });
    a->addFrameScript(3, [&] {
        j.add("a4");
        a->gotoAndStop("c");
    });
    a->addFrameScript(4, j.note("a5"));
    b->addFrameScript(4, [&] {
        j.add("b5");
        b->gotoAndStop(2);
    });
    b->addFrameScript(1, j.note("b2"));
    // a goes to 3 and logs a3; b goes to 5, logs b5, and from there to 2, logging b2; then a goes
    // to 4 and on to 5. Only then does the first handler continue and log a3-end, since each go-to
    // runs to its end before it returns.
    a->gotoAndStop("b");
    EXPECT_EQ(j.take(), "a3 b5 b2 a4 a5 a3-end");
    EXPECT_EQ(a->currentFrame(), 5);
    EXPECT_EQ(b->currentFrame(), 2);
}

TEST_F(FrameHandlers, GoingToTheFrameShownRunsNothingButStopAndPlayApply) {
    struct Case {
        const char* name;
        bool startPlaying;
        std::function<void(Clip&)> go;
        bool playing;
    };
    const Case cases[] = {
        {"gotoAndStop(3) while playing", true, [](Clip& c) { c.gotoAndStop(3); }, false},
        {"gotoAndPlay(3) while stopped", false, [](Clip& c) { c.gotoAndPlay(3); }, true},
        {"gotoAndStop(b) while playing", true, [](Clip& c) { c.gotoAndStop("b"); }, false},
        {"gotoAndPlay(b) while stopped", false, [](Clip& c) { c.gotoAndPlay("b"); }, true},
    };
    for (const auto& c : cases) {
        ClipRef clip = onStage("five");
        // The go-to comes first so that frame 3 is the frame shown when the handler is bound,
        // which marks it. Bound earlier, it would run in this go-to and leave no mark.
        clip->gotoAndStop(3);
        int ran = 0;
        clip->addFrameScript(2, [&] { ++ran; });
        tick(); // the binding above marked the shown frame: let that run first
        ASSERT_EQ(ran, 1) << c.name;
        // The clip was left stopped on 3. No tick follows play, so it is still on 3 when the go-to
        // is made.
        if (c.startPlaying) clip->play();
        c.go(*clip);
        EXPECT_EQ(ran, 1) << c.name;
        EXPECT_EQ(clip->playing(), c.playing) << c.name;
        clip->removeFromParent();
    }
}

TEST_F(FrameHandlers, AHandlerBoundToTheFrameShownRunsOnceAtTheNextTick) {
    struct Case {
        const char* name;
        std::function<void(Clip&)> between; // after binding, before the tick
        int runsAtTick;
    };
    const Case cases[] = {
        {"left alone", [](Clip&) {}, 1},
        {"sent to another frame", [](Clip& c) { c.gotoAndStop(4); }, 0},
        {"sent away and back", [](Clip& c) { c.gotoAndStop(4), c.gotoAndStop(3); }, 0},
        {"stopped in place", [](Clip& c) { c.stop(); }, 1},
        {"handler cleared", [](Clip& c) { c.clearFrameScript(2); }, 0},
        {"removed from its parent", [](Clip& c) { c.removeFromParent(); }, 0},
    };
    for (const auto& c : cases) {
        ClipRef clip = onStage("five");
        clip->gotoAndStop(3);
        int ran = 0, frameSeen = 0;
        clip->addFrameScript(2, [&] {
            ++ran;
            frameSeen = clip->currentFrame();
        });
        EXPECT_TRUE(clip->pending()) << c.name;
        EXPECT_EQ(ran, 0) << c.name; // not at once
        int before = ran;
        c.between(*clip);
        // Going to 4 and back to 3 runs the handler inside the go-to, so byGoto is 1. Leaving the
        // frame has dropped the mark, so the tick adds nothing and ran - byGoto is 0.
        int byGoto = ran - before; // "away and back" runs it once by the go-to itself
        tick();
        EXPECT_EQ(ran - byGoto, c.runsAtTick) << c.name;
        if (c.runsAtTick) {
            EXPECT_EQ(frameSeen, 3) << c.name;
        }
        tick();
        tick();
        EXPECT_EQ(ran - byGoto, c.runsAtTick) << c.name << ": ran again";
        clip->removeFromParent();
    }
}

TEST_F(FrameHandlers, PendingHandlerRunsBeforeTheClipAdvances) {
    ClipRef clip = onStage("five"); // playing at frame 1
    int seen = 0;
    // Frame 1 is shown, so this marks it. If the tick advanced first, the handler could not see
    // frame 1.
    clip->addFrameScript(0, [&] { seen = clip->currentFrame(); });
    tick();
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(clip->currentFrame(), 2);
}

TEST_F(FrameHandlers, AMarkMadeDuringATickWaitsForTheNextOne) {
    ClipRef a = onStage("five");
    ClipRef b = onStage("five");
    a->stop();
    b->stop();
    // b is marked while the tick is under way. A tick that picked up new marks as it went would
    // log both a and b at once.
    a->addFrameScript(0, [&] {
        j.add("a");
        b->addFrameScript(0, j.note("b"));
    });
    tick();
    EXPECT_EQ(j.take(), "a");
    tick();
    EXPECT_EQ(j.take(), "b");
}

TEST_F(FrameHandlers, AHandlerThatBindsTheNextOneOnItsOwnFrameChainsOverTicks) {
    // A bootstrap bound to frames 1 and 2 binds the real handler to the frame it runs on; the real one
    // runs at the tick after, whether the bootstrap ran at once (a go-to) or from its own mark.
    struct Case {
        int startFrame;
        const char* afterGoto;
        const char* afterTick1;
        const char* afterTick2;
    };
    // Start on 1: the go-to is to the frame shown and runs nothing, the first tick runs boot from
    // its mark, and the mark boot makes runs start at the second. Start on 2: the go-to runs boot
    // at once and drops frame 1's mark, so start comes a tick sooner and nothing is left for the
    // second.
    const Case cases[] = {{1, "", "boot", "start"}, {2, "boot", "start", ""}};
    for (const auto& c : cases) {
        ClipRef clip = onStage("five");
        clip->stop();
        // A raw pointer, because a handler that held a ClipRef to its own clip would keep that
        // clip alive.
        Clip* self = clip.get();
        auto boot = [&, self] {
            j.add("boot");
            self->addFrameScript(self->currentFrame() - 1, j.note("start"));
        };
        clip->addFrameScript(0, boot); // marks frame 1, the frame shown
        clip->addFrameScript(1, boot);
        clip->gotoAndStop(c.startFrame);
        EXPECT_EQ(j.take(), c.afterGoto) << "start on " << c.startFrame;
        tick();
        EXPECT_EQ(j.take(), c.afterTick1) << "start on " << c.startFrame;
        tick();
        EXPECT_EQ(j.take(), c.afterTick2) << "start on " << c.startFrame;
        clip->removeFromParent();
    }
}

TEST_F(FrameHandlers, AClipOffStageRunsItsPendingHandlerToo) {
    ClipRef clip = lib->create("five");
    clip->addFrameScript(0, j.note("ran"));
    tick();
    EXPECT_EQ(j.take(), "ran");
}

TEST_F(FrameHandlers, RemovalCancelsPendingHandlersOfTheWholeSubtree) {
    for (bool parentOnStage : {true, false}) {
        ClipRef holder = Clip::createEmpty("holder");
        if (parentOnStage) stage.root()->addChild(holder);
        ClipRef outer = lib->create("five");
        ClipRef inner = lib->create("five");
        outer->addChild(inner);
        holder->addChild(outer);
        outer->addFrameScript(0, j.note("outer"));
        inner->addFrameScript(0, j.note("inner"));
        // Only outer is removed, and inner stays its child, yet both marks must go. The test still
        // holds references to both clips, so the silence comes from the marks being cancelled and
        // not from the clips being destroyed.
        holder->removeChild(outer);
        tick();
        EXPECT_EQ(j.take(), "") << (parentOnStage ? "on stage" : "off stage");
        EXPECT_FALSE(inner->pending());
    }
}

TEST_F(FrameHandlers, AMissingLabelDoesNothingAndIsTraced) {
    struct Case {
        const char* name;
        std::function<void(Clip&)> go;
    };
    const Case cases[] = {
        {"gotoAndStop", [](Clip& c) { c.gotoAndStop("nowhere"); }},
        {"gotoAndPlay", [](Clip& c) { c.gotoAndPlay("nowhere"); }},
    };
    for (const auto& c : cases) {
        for (bool playing : {true, false}) {
            ClipRef clip = onStage("five");
            clip->gotoAndStop(3);
            if (playing) clip->play();
            traces.clear();
            c.go(*clip);
            EXPECT_EQ(clip->currentFrame(), 3) << c.name;
            EXPECT_EQ(clip->playing(), playing) << c.name;
            ASSERT_EQ(traces.size(), 1u) << c.name;
            EXPECT_NE(traces[0].find("nowhere"), std::string::npos);
            clip->removeFromParent();
        }
    }
    // Off stage the line still reaches the debug trace.
    ActivityLog::instance().take("trace");
    // This clip was never put on the stage, so the stage's sink is not what is checked. The log
    // was emptied just before, so the one line found belongs to this call.
    lib->create("five")->gotoAndStop("elsewhere");
    auto lines = ActivityLog::instance().take("trace");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("elsewhere"), std::string::npos);
}

TEST_F(FrameHandlers, LabelsAreFoundByWalkingTheList) {
    ClipRef clip = lib->create("five");
    clip->stop();
    EXPECT_EQ(clip->frameOfLabel("b"), 3);
    // 0 means not found; it cannot be mistaken for a frame because frames start at 1.
    EXPECT_EQ(clip->frameOfLabel("zz"), 0);
    // current is the label on the frame or the nearest one before it; onFrame is the label on that
    // very frame, or empty. On frame 4 that gives b, set on frame 3, and an empty string.
    struct Case {
        int frame;
        const char* current;
        const char* onFrame;
    };
    const Case cases[] = {{1, "a", "a"}, {2, "a", ""}, {3, "b", "b"}, {4, "b", ""}, {5, "c", "c"}};
    for (const auto& c : cases) {
        clip->gotoAndStop(c.frame);
        EXPECT_EQ(clip->currentLabel(), c.current) << c.frame;
        EXPECT_EQ(clip->currentFrameLabel(), c.onFrame) << c.frame;
    }
}

} // namespace
} // namespace qv::rt
