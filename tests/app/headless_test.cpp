/*
 * Tests the headless script runner by feeding it script text and comparing its exact output, its
 * exit code and the effects on a small fake game. `FakeHost` supplies the clip tree, fields,
 * record and services, and collects pointer events and service calls. The fixture's `run` passes a
 * script to `app::runHeadless` with that host, so clip state and clock carry over between runs
 * within one test. Plain `TEST` cases check the tokenizer and the text, number and JSON helpers
 * without a host. The expected times follow from frames of 33.333 ms.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

#include "app/headless/clip_report.h"
#include "app/headless/headless_driver.h"
#include "app/headless/json_text.h"
#include "app/headless/script_tokens.h"
#include "runtime/events/activity_log.h"

using namespace qv;
using qv::app::headless::compactNumber;
using qv::app::headless::escapeText;
using qv::app::headless::jsonMatches;
using qv::app::headless::oneLineJson;
using qv::app::headless::tokenizeLine;

namespace {

// The default of one frame makes a clip that stays on frame 1 even while it is playing; pass more
// frames when a test needs the playhead to move.
std::shared_ptr<rt::TimelineDef> boxDef(std::string name, double w, double h, int frames = 1) {
    auto d = std::make_shared<rt::TimelineDef>();
    d->name = std::move(name);
    d->frameCount = frames;
    d->shape.kind = rt::ShapeDef::Kind::Box;
    d->shape.w = w;
    d->shape.h = h;
    return d;
}

rt::ClipRef makeClip(std::shared_ptr<rt::TimelineDef> def, const std::string& name, double x, double y) {
    auto c = rt::Clip::create(std::move(def), nullptr);
    c->setName(name);
    c->setPos(x, y);
    return c;
}

// A stage with a small document:
//   doc
//     panel     400 x 200 at (100,50), 10 frames labelled intro(1) and idle(5), playing
//       play_btn  100 x 40 at (20,20) inside the panel: on stage 120..220 x 70..110
//       caption   a text field
//     (unnamed) 10 x 10 at (600,0)
// and the reference doc.gameMc -> play_btn.
class FakeHost : public app::GameHost {
  public:
    // The order of `addChild` calls matters: the panel is child 0 and the unnamed dot child 1,
    // which is why scripts reach the dot as `#1`. The document, button and caption are stopped, so
    // in this tree the panel alone changes frame as time passes.
    FakeHost() {
        auto docDef = std::make_shared<rt::TimelineDef>();
        docDef->name = "Doc";
        doc = rt::Clip::create(docDef, nullptr);
        doc->stop();
        stage_.root()->addChild(doc);

        auto panelDef = boxDef("Panel", 400, 200, 10);
        panelDef->labels = {{"intro", 1}, {"idle", 5}};
        panel = makeClip(panelDef, "panel", 100, 50);
        doc->addChild(panel);

        button = makeClip(boxDef("Button", 100, 40, 2), "play_btn", 20, 20);
        button->stop();
        panel->addChild(button);

        auto captionDef = std::make_shared<rt::TimelineDef>();
        captionDef->name = "Caption";
        // The style has to be assigned before `text->field` can be set through it.
        captionDef->text = rt::TextStyle{};
        captionDef->text->field = true;
        captionDef->fieldText = "Hi";
        caption = makeClip(captionDef, "caption", 20, 100);
        caption->stop();
        panel->addChild(caption);

        doc->addChild(makeClip(boxDef("Dot", 10, 10), "", 600, 0));
        doc->setRef("gameMc", button);

        // Values are JSON text, so a string carries its own quotes inside the C++ literal.
        fields["Language"] = "\"english\"";
        fields["totalCoins"] = "10";
        fields["soundOn"] = "true";
    }

    rt::EventLoop& loop() override { return loop_; }
    rt::Stage& stage() override { return stage_; }
    rt::Application& application() override { return app; }
    rt::ClipRef document() override { return doc; }
    std::optional<std::string> fieldJson(const std::string& name) override {
        auto it = fields.find(name);
        // An empty optional is what the runner reports as "unknown field"; returning the text
        // "null" would count as a known field.
        if (it == fields.end()) return std::nullopt;
        return it->second;
    }
    std::string recordJson() override { return record; }
    std::string service(const std::vector<std::string>& args) override {
        // The call is recorded before the reply is chosen, so refused and throwing calls are
        // counted too. `args[0]` relies on the runner turning down a bare `service` line itself,
        // which `ServiceSettingsGoToTheHost` checks.
        serviceCalls.push_back(args);
        if (args[0] == "boom") throw std::runtime_error("stand-in fell over");
        // A non-empty reply becomes an error line in the output; an empty one means the setting
        // was accepted and prints nothing.
        return args[0] == "bogus" ? "unknown service: bogus" : "";
    }

    // Records the pointer events a clip receives as "name:type".
    void listen(const rt::ClipRef& c) {
        // The lambda captures a plain pointer, so a listener stored on a clip does not hold a
        // counted reference to that same clip. The `currentTarget` test ties each recorded name to
        // the clip that was listened to.
        for (const char* type : {rt::ev::MouseDown, rt::ev::MouseUp, rt::ev::Click})
            c->addEventListener(type, this, [this, clip = c.get()](rt::PointerEvent& e) {
                if (e.currentTarget == clip) events.push_back(clip->name() + ":" + e.type);
            });
    }

    // The stage is built from the loop, and members are initialised in order of declaration, so
    // `loop_` must stay above `stage_`. Destruction runs the other way, so the loop outlives the
    // stage and the clips.
    rt::EventLoop loop_{true};
    rt::Stage stage_{loop_};
    rt::Application app;
    rt::ClipRef doc, panel, button, caption;
    std::map<std::string, std::string> fields;
    std::string record = "{\n  \"totalCoins\": 10,\n  \"Language\": \"english\"\n}";
    std::vector<std::vector<std::string>> serviceCalls;
    std::vector<std::string> events;
};

class HeadlessTest : public ::testing::Test {
  protected:
    // The log is shared by the whole process, so lines left by one test would show up in the `log`
    // output of the next.
    void SetUp() override { rt::ActivityLog::instance().clear(); }

    // Runs a script; returns the output, the exit code in `code`.
    std::string run(const std::string& script) {
        // Each call counts script lines from 1 again and overwrites `code`, so check `code` before
        // the next `run`.
        std::istringstream in(script);
        std::ostringstream out;
        code = app::runHeadless(host, in, out);
        return out.str();
    }

    FakeHost host;
    // -1 differs from both results the tests expect, 0 and 1, so a check made before any run
    // fails.
    int code = -1;
};

// ---- words, numbers, text

TEST(HeadlessWords, SplitsLinesWithQuotes) {
    // Quotes group characters and are then dropped, even in mid-word, so `a="b c"d` is the one
    // word `ab cd` with its equals sign kept: `a=b cd`. Single quotes keep double quotes inside
    // them, which is how a script passes a JSON string. `""` yields an empty word, whereas a blank
    // line yields no words.
    struct Case {
        const char* line;
        std::vector<std::string> words;
    } cases[] = {
        {"tap Titlepanel.play_btn", {"tap", "Titlepanel.play_btn"}},
        {"  wait\t100  \r", {"wait", "100"}},
        {"until-field Language \"english\" 1000", {"until-field", "Language", "english", "1000"}},
        {"service web \"https://x.test/a b\" status 404",
         {"service", "web", "https://x.test/a b", "status", "404"}},
        {R"(x "say \"hi\"\n\\")", {"x", "say \"hi\"\n\\"}},
        {"until-field Language '\"english\"' 10", {"until-field", "Language", "\"english\"", "10"}},
        {"get \"\"", {"get", ""}},
        {"a=\"b c\"d", {"a=b cd"}},
        {"", {}},
        {"   ", {}},
        {"# wait 100", {}},
        {"   # indented comment", {}},
    };
    for (const Case& c : cases) {
        auto t = tokenizeLine(c.line);
        EXPECT_EQ(t.words, c.words) << c.line;
        EXPECT_EQ(t.error, "") << c.line;
    }
    // In the third line the backslash escapes the last quote, so the string is still open at the
    // end. No words come back with an error, which keeps half a command from being run.
    for (const char* bad : {"show \"panel", "show 'panel", "x \"a\\\""}) {
        auto t = tokenizeLine(bad);
        EXPECT_EQ(t.error, "unclosed quote") << bad;
        EXPECT_TRUE(t.words.empty());
    }
}

TEST(HeadlessFormat, CompactNumbers) {
    // Numbers are rounded to three decimals and then lose their trailing zeros: 1.23456 gives
    // 1.235 and 2.0004 gives 2. A small negative such as -0.0004 rounds to zero and must lose its
    // sign too. Large values are written without an exponent.
    std::pair<double, const char*> cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {5, "5"},
        {-12, "-12"},
        {0.5, "0.5"},
        {1.23456, "1.235"},
        {2.0004, "2"},
        {-0.0004, "0"},
        {33.3333, "33.333"},
        {1280, "1280"},
        {0.1 + 0.2, "0.3"},
        {-7.25, "-7.25"},
        {1e9, "1000000000"},
    };
    for (auto [v, s] : cases)
        EXPECT_EQ(compactNumber(v), s) << v;
}

TEST(HeadlessFormat, EscapesText) {
    EXPECT_EQ(escapeText("plain"), "plain");
    EXPECT_EQ(escapeText("say \"hi\"\\\nnext\r\tend"), "say \\\"hi\\\"\\\\\\nnext\\r\\tend");
    // The literal is split because a hex escape takes as many hex digits as follow: "\x01b" would
    // be the single character 0x1b.
    EXPECT_EQ(escapeText(std::string("a\x01") + "b"), "a\\u0001b");
    EXPECT_EQ(escapeText("Ελληνικά 日本語"), "Ελληνικά 日本語"); // UTF-8 passes through
}

TEST(HeadlessFormat, JsonMatchingAndOneLine) {
    EXPECT_TRUE(jsonMatches("\"english\"", "english"));
    EXPECT_TRUE(jsonMatches("\"english\"", "\"english\""));
    EXPECT_FALSE(jsonMatches("\"english\"", "french"));
    // Numbers compare by value, not by spelling, so 1 equals 1.0. With explicit quotes the wanted
    // value is a string and no longer matches the number.
    EXPECT_TRUE(jsonMatches("1", "1.0"));
    EXPECT_FALSE(jsonMatches("1", "\"1\""));
    EXPECT_TRUE(jsonMatches("\"1\"", "1")); // a bare word against a string's content
    EXPECT_TRUE(jsonMatches("true", "true"));
    // The order of object keys and the spacing do not matter, but the order of array elements
    // does.
    EXPECT_TRUE(jsonMatches("{\"a\":1,\"b\":[2]}", "{\"b\": [2], \"a\": 1}"));
    EXPECT_FALSE(jsonMatches("[1,2]", "[2,1]"));

    EXPECT_EQ(oneLineJson("{\"z\":1,\"a\":2}"), "{\"z\":1,\"a\":2}");
    EXPECT_EQ(oneLineJson("{\n  \"z\": 1,\n  \"a\": [\n 2\n ]\n}"), "{\"z\":1,\"a\":[2]}"); // key order kept
    // Text that is not JSON still has to fit on one line, so its line break becomes a space.
    EXPECT_EQ(oneLineJson("not\njson"), "not json");
}

// ---- show and tree

TEST_F(HeadlessTest, ShowPrintsOneLinePerClip) {
    // 0.25 and 100.5 show that fractions survive printing, and the caption text that quotes and
    // line breaks are escaped. Each line starts with the path as the script wrote it, so the
    // button appears once as `panel.play_btn` and once as `gameMc`.
    host.button->setAlpha(0.25);
    host.caption->setText("Say \"hi\"\nnow");
    host.panel->setX(100.5);
    EXPECT_EQ(run("show panel.play_btn\n"
                  "show panel.caption\n"
                  "show panel\n"
                  "show gameMc\n"
                  "show #1\n"
                  "show .\n"),
              "panel.play_btn visible=1 frame=1 frames=2 label=- playing=0 x=20 y=20 alpha=0.25\n"
              "panel.caption visible=1 frame=1 frames=1 label=- playing=0 x=20 y=100 alpha=1 "
              "text=\"Say \\\"hi\\\"\\nnow\"\n"
              "panel visible=1 frame=1 frames=10 label=intro playing=1 x=100.5 y=50 alpha=1\n"
              "gameMc visible=1 frame=1 frames=2 label=- playing=0 x=20 y=20 alpha=0.25\n"
              "#1 visible=1 frame=1 frames=1 label=- playing=1 x=600 y=0 alpha=1\n"
              ". visible=1 frame=1 frames=1 label=- playing=0 x=0 y=0 alpha=1\n");
    EXPECT_EQ(code, 0);
}

TEST_F(HeadlessTest, ShowLabelIsTheNearestAtOrBefore) {
    // Frame 7 has no label of its own; the last one at or before it is `idle` on frame 5.
    host.panel->gotoAndStop(7);
    host.button->setVisible(false);
    EXPECT_EQ(run("show panel\nshow panel.play_btn\n"),
              "panel visible=1 frame=7 frames=10 label=idle playing=0 x=100 y=50 alpha=1\n"
              "panel.play_btn visible=0 frame=1 frames=2 label=- playing=0 x=20 y=20 alpha=1\n");
}

TEST_F(HeadlessTest, ChildIsFoundBeforeReference) {
    // The reference points to a one-frame clip, so `frames=10` in the output proves that the child
    // was chosen. The local variable keeps that clip alive, so the reference is a real rival
    // during the run.
    auto other = makeClip(boxDef("Other", 1, 1), "panel", 0, 0);
    host.doc->setRef("panel", other);
    host.doc->setRef("dead", makeClip(boxDef("Gone", 1, 1), "gone", 0, 0)); // expired at once
    EXPECT_EQ(run("show panel\nshow dead\n"),
              "panel visible=1 frame=1 frames=10 label=intro playing=1 x=100 y=50 alpha=1\n"
              "error: 2: not found: dead (. has no dead)\n");
}

TEST_F(HeadlessTest, TreePrintsTheSubtreeIndented) {
    // Depth adds two spaces, but each line carries the full path from the document, even for `tree
    // panel`, so it can be used in another command as it stands. A clip without a name is printed
    // by its child index.
    EXPECT_EQ(
        run("tree\ntree panel\n"),
        ". visible=1 frame=1 frames=1 label=- playing=0 x=0 y=0 alpha=1\n"
        "  panel visible=1 frame=1 frames=10 label=intro playing=1 x=100 y=50 alpha=1\n"
        "    panel.play_btn visible=1 frame=1 frames=2 label=- playing=0 x=20 y=20 alpha=1\n"
        "    panel.caption visible=1 frame=1 frames=1 label=- playing=0 x=20 y=100 alpha=1 text=\"Hi\"\n"
        "  #1 visible=1 frame=1 frames=1 label=- playing=1 x=600 y=0 alpha=1\n"
        "panel visible=1 frame=1 frames=10 label=intro playing=1 x=100 y=50 alpha=1\n"
        "  panel.play_btn visible=1 frame=1 frames=2 label=- playing=0 x=20 y=20 alpha=1\n"
        "  panel.caption visible=1 frame=1 frames=1 label=- playing=0 x=20 y=100 alpha=1 text=\"Hi\"\n");
}

TEST_F(HeadlessTest, BadPathsAreErrors) {
    // A path with an empty part is rejected as malformed. A well-formed path that leads nowhere
    // names the last clip that was found and the part it lacks, so the second line blames `panel`
    // and not the document.
    EXPECT_EQ(run("show nothing\n"
                  "show panel.nothing.deeper\n"
                  "show panel..play_btn\n"
                  "show panel.\n"
                  "tree #9\n"
                  "show\n"),
              "error: 1: not found: nothing (. has no nothing)\n"
              "error: 2: not found: panel.nothing.deeper (panel has no nothing)\n"
              "error: 3: bad path: panel..play_btn\n"
              "error: 4: bad path: panel.\n"
              "error: 5: not found: #9 (. has no #9)\n"
              "error: 6: usage: show PATH\n");
    EXPECT_EQ(code, 1);
}

// ---- the clock

TEST_F(HeadlessTest, WaitAdvancesFramesAndTimers) {
    rt::Owner owner(host.loop());
    std::vector<double> fired;
    // The timer is due at 50, between the frames at 33.3 and 66.7, and must see exactly 50 on the
    // clock. Waiting has to stop at timers and not just at frames.
    host.loop().setTimeout(owner, 50, [&] { fired.push_back(host.loop().now()); });
    EXPECT_EQ(run("wait 100\nshow panel\nwait 0\nwait -1\nwait soon\nwait 999999999999\n"),
              "panel visible=1 frame=4 frames=10 label=intro playing=1 x=100 y=50 alpha=1\n"
              "error: 4: milliseconds out of range: -1\n"
              "error: 5: bad milliseconds: soon\n"
              "error: 6: milliseconds out of range: 999999999999\n");
    EXPECT_EQ(fired, std::vector<double>{50});
    // 100 ms hold three frames, which takes the panel from frame 1 to 4. `wait 0` is accepted
    // silently, and the three refused waits leave the clock at 100.
    EXPECT_EQ(host.loop().frameCount(), 3u);
    EXPECT_DOUBLE_EQ(host.loop().now(), 100);
}

TEST_F(HeadlessTest, UntilStepsFrameByFrame) {
    rt::Owner owner(host.loop());
    host.loop().setTimeout(owner, 250, [&] { host.button->setVisible(false); });
    // The times add up across the lines: frame 5 is reached at 133.3 and frame 7 at 200. The timer
    // at 250 is noticed on the frame at 266.7, 67 ms after that wait began. The last wait runs its
    // full 100 ms.
    EXPECT_EQ(run("until panel label intro 1000\n" // holds already: no time passes
                  "until panel label idle 1000\n"  // four ticks from frame 1 to 5
                  "until panel frame 7 1000\n"
                  "until panel.play_btn visible 0 1000\n"
                  "until gameMc visible 1 100\n"),
              "until ok 0\n"
              "until ok 133\n"
              "until ok 67\n"
              "until ok 67\n" // the frame after the timer at 250
              "until timeout\n");
    EXPECT_EQ(code, 0); // a timeout is an answer, not a failed line
    EXPECT_NEAR(host.loop().now(), 266.667 + 100, 0.01);
}

TEST_F(HeadlessTest, UntilTimeoutAdvancesExactlyTheLimit) {
    EXPECT_EQ(run("until panel label nowhere 50\n"), "until timeout\n");
    // The wait ends at its limit of 50 and is not rounded up to the next frame at 66.7, so one
    // frame has passed.
    EXPECT_DOUBLE_EQ(host.loop().now(), 50);
    EXPECT_EQ(host.loop().frameCount(), 1u);
    // A clip that appears later is waited for; one that never does just times out.
    rt::Owner owner(host.loop());
    // The delay counts from the current time, 50, so the clip appears at 100, which is also a
    // frame; hence 50 ms of waiting. A path that is not found is no error here, unlike in `show`.
    host.loop().setTimeout(owner, 50,
                           [&] { host.doc->addChild(makeClip(boxDef("Late", 5, 5), "late", 0, 0)); });
    EXPECT_EQ(run("until late frame 1 500\nuntil never frame 1 40\n"), "until ok 50\nuntil timeout\n");
}

TEST_F(HeadlessTest, UntilArgumentErrors) {
    EXPECT_EQ(run("until panel colour red 100\n"
                  "until panel visible maybe 100\n"
                  "until panel frame 1.5 100\n"
                  "until panel frame 0 100\n"
                  "until panel label idle\n"
                  "until panel label idle -5\n"),
              "error: 1: unknown property (label, frame or visible): colour\n"
              "error: 2: bad visible (0 or 1): maybe\n"
              "error: 3: bad frame: 1.5\n"
              "error: 4: bad frame: 0\n"
              "error: 5: usage: until PATH label|frame|visible VALUE MS\n"
              "error: 6: milliseconds out of range: -5\n");
    // Bad arguments are refused before any waiting begins, so the clock has not moved.
    EXPECT_DOUBLE_EQ(host.loop().now(), 0);
}

TEST_F(HeadlessTest, UntilFieldComparesJsonOrBareWords) {
    rt::Owner owner(host.loop());
    // One timer changes both fields, so `totalCoins` already matches when its line is reached and
    // takes 0 ms. The tokenizer strips the quotes from "french", so it is compared as a bare word.
    // An unknown field is an error at once and is not waited for.
    host.loop().setTimeout(owner, 100, [&] {
        host.fields["Language"] = "\"french\"";
        host.fields["totalCoins"] = "25";
    });
    EXPECT_EQ(run("until-field Language english 10\n"
                  "until-field Language \"french\" 1000\n"
                  "until-field totalCoins 25.0 100\n"
                  "until-field soundOn false 40\n"
                  "until-field Nonsense 1 100\n"),
              "until ok 0\n"
              "until ok 100\n"
              "until ok 0\n"
              "until timeout\n"
              "error: 5: unknown field: Nonsense\n");
}

// ---- the pointer

TEST_F(HeadlessTest, TapReachesTheClipAtItsCentre) {
    host.listen(host.button);
    // A tap that succeeds prints nothing, so empty output is part of the check. The centre is 100
    // + 20 + 50 = 170 across and 50 + 20 + 20 = 90 down.
    EXPECT_EQ(run("tap panel.play_btn\n"), "");
    EXPECT_EQ(host.events,
              (std::vector<std::string>{"play_btn:mouseDown", "play_btn:mouseUp", "play_btn:click"}));
    EXPECT_EQ(code, 0);
}

TEST_F(HeadlessTest, PressAndReleaseSeparately) {
    host.listen(host.button);
    // The pointer stays down through the wait, and a release over the same clip still makes a
    // click, just as a tap does.
    EXPECT_EQ(run("press gameMc\nwait 100\nrelease gameMc\n"), "");
    EXPECT_EQ(host.events,
              (std::vector<std::string>{"play_btn:mouseDown", "play_btn:mouseUp", "play_btn:click"}));
}

TEST_F(HeadlessTest, ThePointerLeavingTheStage) {
    // `listen` does not cover `mouseLeave`, so the test adds its own listener. The pointer must
    // first go down over the button, or there would be nothing for it to leave. The third line has
    // extra coordinates and must not send a second event.
    host.button->addEventListener(rt::ev::MouseLeave, &host,
                                  [&](rt::PointerEvent& e) { host.events.push_back(std::string(e.type)); });
    EXPECT_EQ(run("pointer down 130 80\npointer leave\npointer leave 1 1\n"),
              "error: 3: usage: pointer down|move|up X Y\n");
    EXPECT_EQ(host.events, (std::vector<std::string>{"mouseLeave"}));
}

TEST_F(HeadlessTest, CoveredClipIsReportedButThePointerStillGoesDown) {
    auto cover = makeClip(boxDef("Cover", 300, 300), "cover", 150, 60);
    host.doc->addChild(cover); // above the panel, over the button's centre (170,90)
    host.listen(host.button);
    host.listen(cover);
    // The error is a report and does not cancel the tap: the covering clip receives all three
    // events and the button none. The panel still on frame 1 shows that the tap took no time.
    EXPECT_EQ(run("tap panel.play_btn\nshow panel\n"),
              "error: 1: covered by cover\n"
              "panel visible=1 frame=1 frames=10 label=intro playing=1 x=100 y=50 alpha=1\n");
    EXPECT_EQ(host.events, (std::vector<std::string>{"cover:mouseDown", "cover:mouseUp", "cover:click"}));
    EXPECT_EQ(code, 1);
}

TEST_F(HeadlessTest, AncestorTakingTheHitIsAMiss) {
    host.panel->mouseChildren = false; // the panel takes its children's hits
    // The hit lands on the panel although nothing lies above the button, so the button is reported
    // as covered by its own parent. Tapping the panel itself succeeds, hence the single error.
    EXPECT_EQ(run("tap panel.play_btn\ntap panel\n"), "error: 1: covered by panel\n");
}

TEST_F(HeadlessTest, UnreachableClipsAreNotTapped) {
    host.listen(host.button);
    auto off = makeClip(boxDef("Off", 10, 10), "off", 0, 0);
    // The local variable keeps this clip alive, so the path resolves, yet the clip has no place in
    // the stage's tree. That gives a message of its own, different from "not found".
    host.doc->setRef("offstage", off);
    auto hidden = makeClip(boxDef("Inner", 10, 10), "inner", 0, 0);
    // The inner clip is itself visible; its hidden parent makes it unreachable, so visibility is
    // judged along the whole chain of parents.
    host.caption->addChild(hidden);
    host.caption->setVisible(false);
    EXPECT_EQ(run("tap missing\n"
                  "tap panel.caption.inner\n"
                  "tap offstage\n"
                  "press panel.caption\n"
                  "tap\n"),
              "error: 1: not found: missing (. has no missing)\n"
              "error: 2: not visible: panel.caption.inner\n"
              "error: 3: not visible (not on stage): offstage\n"
              "error: 4: not visible: panel.caption\n"
              "error: 5: usage: tap PATH\n");
    host.caption->setVisible(true);
    // The button passes the other checks, so the one reason left to refuse the tap is that input
    // is off.
    host.stage().inputEnabled = false;
    EXPECT_EQ(run("tap panel.play_btn\n"), "error: 1: input is off\n");
    EXPECT_TRUE(host.events.empty());
}

TEST_F(HeadlessTest, DragGlidesInFiveFramesToTheTarget) {
    auto target = makeClip(boxDef("Slot", 40, 40), "slot", 700, 400);
    host.doc->addChild(target);
    host.listen(host.button);
    host.listen(target);
    std::vector<rt::Point> seen;
    rt::Owner owner(host.loop());
    // The listener runs on every tick and notes where the pointer is, which exposes the steps of
    // the glide.
    host.loop().addTickListener(owner, &seen, [&] { seen.push_back(host.stage().pointer); });
    EXPECT_EQ(run("drag panel.play_btn slot\n"), "");
    // The button goes down on one clip and up on another, so no click follows.
    EXPECT_EQ(host.events, (std::vector<std::string>{"play_btn:mouseDown", "slot:mouseUp"}));
    ASSERT_EQ(seen.size(), 5u);
    // Each of the five ticks covers a fifth of the way from 170 to the slot's centre at 720, so
    // the first step ends at 170 + 110 = 280. The last must land exactly on (720,420).
    EXPECT_DOUBLE_EQ(seen[0].x, 170 + (720 - 170) * 0.2);
    EXPECT_DOUBLE_EQ(seen[4].x, 720);
    EXPECT_DOUBLE_EQ(seen[4].y, 420);
    EXPECT_EQ(run("drag panel.play_btn nowhere\ndrag slot\n"),
              "error: 1: not found: nowhere (. has no nowhere)\nerror: 2: usage: drag PATH TO_PATH\n");
}

TEST_F(HeadlessTest, RawPointerEvents) {
    host.listen(host.button);
    // Coordinates are stage positions and may have fractions. Both points lie inside the button's
    // area, 120 to 220 by 70 to 110, so the pair makes a click. The three malformed lines add no
    // events.
    EXPECT_EQ(run("pointer down 130 80\npointer move 131.5 81\npointer up 131.5 81\n"
                  "pointer tap 1 1\npointer down x 1\npointer up 1\n"),
              "error: 4: usage: pointer down|move|up X Y\n"
              "error: 5: bad x: x\n"
              "error: 6: usage: pointer down|move|up X Y\n");
    EXPECT_EQ(host.events,
              (std::vector<std::string>{"play_btn:mouseDown", "play_btn:mouseUp", "play_btn:click"}));
}

// ---- device events

TEST_F(HeadlessTest, KeyAndApplicationEvents) {
    std::vector<std::string> seen;
    // The handler claims the key with `preventDefault`, as a game that deals with the back key
    // itself would.
    host.app.onKeyDown(this, [&](rt::KeyEvent& e) {
        seen.push_back("back");
        e.preventDefault();
    });
    host.app.on(rt::Application::Event::Deactivate, this, [&] { seen.push_back("deactivate"); });
    host.app.on(rt::Application::Event::Activate, this, [&] { seen.push_back("activate"); });
    host.app.on(rt::Application::Event::Invoke, this, [&] { seen.push_back("invoke"); });
    // The order in `seen` must follow the script, and the two refused lines must not reach the
    // application.
    EXPECT_EQ(run("key back\napp deactivate\napp activate\napp invoke\nkey menu\napp sleep\n"),
              "error: 5: unknown key: menu\n"
              "error: 6: usage: app deactivate|activate|invoke|exit\n");
    EXPECT_EQ(seen, (std::vector<std::string>{"back", "deactivate", "activate", "invoke"}));
}

TEST_F(HeadlessTest, ExitEndsTheRun) {
    // The second `show` prints nothing because the run stops at `app exit`, and leaving this way
    // counts as success.
    EXPECT_EQ(run("show #1\napp exit\nshow #1\n"),
              "#1 visible=1 frame=1 frames=1 label=- playing=1 x=600 y=0 alpha=1\n");
    EXPECT_EQ(code, 0);
    // A new host is needed because the first one's application has already been told to exit.
    FakeHost other;
    rt::Owner owner(other.loop());
    // The timer fires in the middle of `wait 500`, so the wait has to notice the exit and the
    // `show` after it must not run.
    other.loop().setTimeout(owner, 100, [&] { other.app.exit(); }); // the game quits by itself
    std::istringstream in("bogus\nwait 500\nshow #1\n");
    std::ostringstream out;
    EXPECT_EQ(app::runHeadless(other, in, out), 1); // the failed line before the exit still counts
    EXPECT_EQ(out.str(), "error: 1: unknown command: bogus\n");
}

// ---- fields, record, logs, services

TEST_F(HeadlessTest, GetAndRecordPrintJsonOnOneLine) {
    // The host supplies the array over several lines, while the script's output must keep one line
    // per answer. `record` also keeps its key order, with `totalCoins` ahead of `Language`.
    host.fields["StarArray"] = "[\n  1,\n  2\n]";
    EXPECT_EQ(run("get Language\nget totalCoins\nget StarArray\nget nothing\nrecord\nrecord now\n"),
              "Language=\"english\"\n"
              "totalCoins=10\n"
              "StarArray=[1,2]\n"
              "error: 4: unknown field: nothing\n"
              "{\"totalCoins\":10,\"Language\":\"english\"}\n"
              "error: 6: usage: record\n");
}

TEST_F(HeadlessTest, LogPrintsAndClearsOneKind) {
    rt::logActivity("sounds", "play Click 1");
    rt::logActivity("requests", "load QRV_1.qpk");
    rt::logActivity("sounds", "stop-all");
    rt::logActivity("trace", "two\nlines");
    // The second `log sounds` prints nothing because the first one emptied that kind. The requests
    // logged between the two sounds are untouched and still print later. A line break inside an
    // entry is escaped, so one entry stays one line.
    EXPECT_EQ(run("log sounds\nlog sounds\nlog trace\nlog requests\nlog music\nlog\n"),
              "play Click 1\n"
              "stop-all\n"
              "two\\nlines\n"
              "load QRV_1.qpk\n"
              "error: 5: unknown log kind: music\n"
              "error: 6: usage: log sounds|requests|analytics|ads|games|push|links|trace\n");
    // Each pass expects just its own event, which covers the remaining kinds named in the usage
    // text.
    for (const char* kind : {"analytics", "ads", "games", "push", "links"}) {
        rt::logActivity(kind, std::string(kind) + " event");
        EXPECT_EQ(run(std::string("log ") + kind + "\n"), std::string(kind) + " event\n");
    }
}

TEST_F(HeadlessTest, ServiceSettingsGoToTheHost) {
    EXPECT_EQ(run("service web https://x.test/a \"file with space.qpk\"\n"
                  "service ads nofill\n"
                  "service bogus on\n"
                  "service\n"),
              "error: 3: unknown service: bogus\n"
              "error: 4: usage: service NAME SETTING ...\n");
    // Three calls for four lines: `bogus` does reach the host, which refuses it, while the bare
    // `service` is stopped by the runner.
    ASSERT_EQ(host.serviceCalls.size(), 3u);
    EXPECT_EQ(host.serviceCalls[0],
              (std::vector<std::string>{"web", "https://x.test/a", "file with space.qpk"}));
    EXPECT_EQ(host.serviceCalls[1], (std::vector<std::string>{"ads", "nofill"}));
}

TEST_F(HeadlessTest, ScreenshotWritesAPngOrFails) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    auto dir = std::filesystem::temp_directory_path() / ("qv_headless_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto png = (dir / "shot.png").string();
    auto bad = (dir / "no" / "such" / "dir" / "shot.png").string();
    std::string out = run("screenshot " + png + "\nscreenshot " + bad + "\n");
    EXPECT_TRUE(std::filesystem::exists(png));
    // `rfind` with position 0 tests for a prefix. The error being first in the output also shows
    // that the successful screenshot printed nothing.
    EXPECT_EQ(out.rfind("error: 2: screenshot failed: ", 0), 0u) << out;
    std::filesystem::remove_all(dir);
}

// ---- lines and errors

TEST_F(HeadlessTest, ErrorsNameTheirLineAndTheRunGoesOn) {
    EXPECT_EQ(run("# a comment\n"
                  "\n"
                  "frobnicate now\n"
                  "show \"panel\n"
                  "service boom\n"
                  "show #1\r\n"),
              "error: 3: unknown command: frobnicate\n"
              "error: 4: unclosed quote\n"
              "error: 5: failed: stand-in fell over\n"
              "#1 visible=1 frame=1 frames=1 label=- playing=1 x=600 y=0 alpha=1\n");
    EXPECT_EQ(code, 1);
    // A script without commands is a success, and the exit code of the failed run before it does
    // not carry over.
    EXPECT_EQ(run("# nothing but comments\n\n"), "");
    EXPECT_EQ(code, 0);
}

} // namespace
