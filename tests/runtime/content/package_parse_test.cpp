/*
 * Tests the package parser and the strict JSON step for what they accept, fill in and refuse. Most
 * package tests take a valid base package, change parts of it as JSON, turn it back into text and
 * look at the parsed definitions or the collected errors. The caption languages are not built in
 * but come with the rules, so tests that use captions supply their own table. One test goes
 * further and installs the result in a domain, to show that generated frames work in a real clip.
 */
#include <gtest/gtest.h>

#include "runtime/content/package_fixture.h"
#include "runtime/content/strict_json.h"
#include "runtime/display/stage.h"

namespace qv::rt {
namespace {

using testing::basePackage;
using testing::json;

TEST(PackageParse, ReadsEveryPartOfASmallPackage) {
    json j = basePackage();
    // Replaces the base button altogether to cover the alternative spellings: labels as a list of
    // pairs, an action as a bare string, and a list that mixes an object with a string.
    j["symbols"]["btn"] = json::parse(R"({
        "frames": 2, "labels": [["up", 1], ["down", 2]],
        "actions": {"1": "stop", "2": [{"gotoAndPlay": 1}, "play"]},
        "shape": {"kind": "roundbox", "x": -5, "y": -5, "w": 10, "h": 10, "r": 3, "fill": "#80ff0000",
                  "line": "#00ff00", "lineWidth": 2},
        "text": {"x": 1, "y": 2, "w": 30, "h": 12, "size": 14, "color": "#123456", "align": "left",
                 "bold": true, "field": true, "value": "0"},
        "mouseEnabled": false, "mouseChildren": false,
        "behaviour": "button", "params": {"sound": "click", "scale": 1.5, "lock": true}})");
    j["level"] = {{"slotCount", 3}, {"winLabel", "win"}};
    // Parsing takes no domain, so the behaviour name "button" is accepted here without being
    // registered anywhere.
    auto parsed = parsePackage(j.dump(), {});
    // The streamed part is evaluated only when the assertion fails, so front() is not called on an
    // empty list.
    ASSERT_TRUE(parsed.errors.empty()) << parsed.errors.front().text();
    const Package& p = *parsed.package;
    EXPECT_EQ(p.name, "P");
    EXPECT_EQ(p.document, "doc");
    ASSERT_EQ(p.symbols.size(), 3u);

    const TimelineDef& doc = *p.symbols.at("doc");
    EXPECT_EQ(doc.frameCount, 3);
    // The JSON library sorts object keys, so the text has "game" before "start"; the parsed labels
    // come out in frame order instead.
    EXPECT_EQ(doc.labels, (std::vector<std::pair<std::string, int>>{{"start", 1}, {"game", 2}}));
    ASSERT_EQ(doc.actions.at(3).size(), 1u);
    // The type of the target picks the kind of action: text such as "start" gives the label
    // variant, while a number, as in the button's second frame, fills in the frame.
    EXPECT_EQ(doc.actions.at(3)[0].kind, FrameAction::Kind::GotoLabelStop);
    EXPECT_EQ(doc.actions.at(3)[0].label, "start");

    const PlacementDef& btn = p.symbols.at("panel")->children.at(0);
    EXPECT_EQ(btn.name, "btn");
    EXPECT_EQ(btn.firstFrame, 1);
    EXPECT_EQ(btn.lastFrame, 2);
    ASSERT_EQ(btn.keys.size(), 2u);
    EXPECT_EQ(btn.keys[1].x, 10);

    const TimelineDef& b = *p.symbols.at("btn");
    EXPECT_EQ(b.actions.at(2)[0].kind, FrameAction::Kind::GotoAndPlay);
    EXPECT_EQ(b.actions.at(2)[0].frame, 1);
    EXPECT_EQ(b.actions.at(2)[1].kind, FrameAction::Kind::Play);
    EXPECT_EQ(b.shape.kind, ShapeDef::Kind::RoundBox);
    EXPECT_EQ(b.shape.radius, 3);
    // Colours are stored with alpha in the top byte. Eight digits carry their own, so #80ff0000
    // becomes 0x80ff0000; six digits become opaque, so #00ff00 becomes 0xff00ff00.
    EXPECT_EQ(b.shape.fill, 0x80ff0000u);
    EXPECT_EQ(b.shape.line, 0xff00ff00u);
    ASSERT_TRUE(b.text);
    EXPECT_EQ(b.text->align, TextStyle::Align::Left);
    EXPECT_TRUE(b.text->field);
    EXPECT_EQ(b.text->color, 0xff123456u);
    // The value of a text field is kept on the symbol, apart from the style that says how it is
    // drawn.
    EXPECT_EQ(b.fieldText, "0");
    EXPECT_FALSE(b.mouseEnabled);
    EXPECT_FALSE(b.mouseChildren);
    EXPECT_EQ(b.behaviour, "button");
    EXPECT_EQ(b.params.at("sound"), "click");
    // Params are stored as text whatever their JSON type, so a behaviour gets "1.5" and "true" and
    // has to convert them itself.
    EXPECT_EQ(b.params.at("scale"), "1.5");
    EXPECT_EQ(b.params.at("lock"), "true");

    const SoundDef& click = *p.sounds.at("click");
    EXPECT_EQ(click.wave, SoundDef::Wave::Square);
    EXPECT_EQ(click.notes, std::vector<double>{440});
    EXPECT_EQ(click.noteMs, 50);
    ASSERT_TRUE(p.level);
    EXPECT_EQ((*p.level)["winLabel"], "win");
}

TEST(PackageParse, DefaultsFillWhatASymbolLeavesOut) {
    json j = basePackage();
    // A child without a span lives on all its parent's frames; a key starts from its placement.
    j["symbols"]["doc"]["children"][0] = {
        {"symbol", "btn"}, {"x", 5}, {"alpha", 0.5}, {"keys", {{{"frame", 2}, {"y", 7}}}}};
    auto parsed = parsePackage(j.dump(), {});
    ASSERT_TRUE(parsed.errors.empty()) << parsed.errors.front().text();
    const PlacementDef& c = parsed.package->symbols.at("doc")->children.at(0);
    // The parent "doc" has 3 frames, so the missing span becomes 1 to 3.
    EXPECT_EQ(c.firstFrame, 1);
    EXPECT_EQ(c.lastFrame, 3);
    // The key gives just its frame and y 7; x 5 and alpha 0.5 are carried over from the placement.
    EXPECT_EQ(c.keys.at(0).x, 5);
    EXPECT_EQ(c.keys.at(0).y, 7);
    EXPECT_EQ(c.keys.at(0).alpha, 0.5);
    const TimelineDef& btn = *parsed.package->symbols.at("btn");
    EXPECT_EQ(btn.frameCount, 1);
    EXPECT_TRUE(btn.mouseEnabled);
    EXPECT_FALSE(btn.text);
    EXPECT_FALSE(parsed.package->level);
}

TEST(PackageParse, CaptionsBecomeOneLabelledFramePerLanguageInTableOrder) {
    json j = basePackage();
    j["symbols"]["title"] = {{"captions", {{"french", "Jouer"}, {"english", "Play"}, {"arabic", "Arabic"}}},
                             {"actions", {{"1", "language"}}}};
    ContentRules rules;
    // The order of this table decides the frames, not the order in the package: arabic comes
    // before french and gets frame 2. German is in the table but has no caption, so it gets no
    // frame and the count stays 3.
    rules.captionLanguages = {"english", "arabic", "french", "german"};
    auto parsed = parsePackage(j.dump(), rules);
    ASSERT_TRUE(parsed.errors.empty()) << parsed.errors.front().text();
    const TimelineDef& t = *parsed.package->symbols.at("title");
    EXPECT_EQ(t.frameCount, 3);
    EXPECT_EQ(t.labels,
              (std::vector<std::pair<std::string, int>>{{"english", 1}, {"arabic", 2}, {"french", 3}}));
    EXPECT_EQ(t.frameTexts.at(3), "Jouer");
    ASSERT_TRUE(t.text);
    EXPECT_FALSE(t.text->field);
    EXPECT_EQ(t.actions.at(1)[0].kind, FrameAction::Kind::GotoLanguageLabel);

    // The generated frames are real frames: the language action shows the current language's caption.
    auto domain = ClassDomain::make("d", nullptr);
    // The symbols use no behaviours, so a domain without a registry is enough to read and install
    // them.
    auto r = readPackage(j.dump(), "P", domain.get(), rules);
    ASSERT_TRUE(r.ok()) << testing::errorText(r);
    ASSERT_TRUE(domain->install(r.package));
    // The provider has to be set before create, because the language action sits on frame 1 and
    // runs while the clip is being made. It is a setting shared by all stages, so it is reset at
    // once, ahead of checks that could end the test early.
    Stage::setLanguageProvider([] { return std::string("french"); });
    ClipRef clip = domain->create("title");
    Stage::setLanguageProvider(nullptr);
    EXPECT_EQ(clip->currentFrame(), 3);
    // Choosing the language frame also stops the clip; otherwise it would play on into another
    // language's caption.
    EXPECT_FALSE(clip->playing());
    EXPECT_EQ(clip->text(), "Jouer");
}

TEST(StrictJson, RefusesWhatTheLibraryWouldAcceptSilently) {
    PackageLimits lim;
    // Low limits let short texts cross them: five nested arrays against a depth of 4, and nine
    // characters against 8 bytes. The text limit applies to keys as well as values.
    lim.maxJsonDepth = 4;
    lim.maxStringBytes = 8;
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"a": 1, "a": 2})", "duplicate key \"a\""},
        {R"({"a": {"b": 1, "b": 1}})", "duplicate key \"b\""},
        {R"([[[[[1]]]]])", "nested deeper than 4"},
        {R"({"a": "123456789"})", "text longer than 8"},
        {R"({"123456789": 1})", "text longer than 8"},
        {R"({"a": 1e999})", "near byte"},
        {R"({"a": )", "not valid JSON"},
        {"", "not valid JSON"},
        {R"({"a": 1} x)", "not valid JSON"},
    };
    for (const Case& c : cases) {
        json out;
        std::string err = readStrictJson(c.text, lim, out);
        // The number 1e999 is too large for a double and has to be reported with its position, not
        // turned into infinity.
        EXPECT_NE(err.find(c.error), std::string::npos) << c.text << " -> " << err;
    }
    json out;
    // This text nests an object, an array, an object and an array, four levels in all, so it also
    // shows that the depth limit itself is still allowed.
    EXPECT_EQ(readStrictJson(R"({"a": [1, {"b": [true, null, 2.5]}], "c": "x"})", lim, out), "");
    EXPECT_EQ(out["a"][1]["b"][2], 2.5);
}

TEST(StrictJson, DeepNestingFailsInsteadOfExhaustingTheStack) {
    std::string text(200000, '[');
    json out;
    // The brackets are never closed, so a complaint about depth rather than invalid JSON shows
    // that the limit acts during reading, before the end of the text is reached.
    EXPECT_NE(readStrictJson(text, PackageLimits{}, out).find("nested deeper"), std::string::npos);
}

// Anything outside the closed vocabulary of the format makes the package invalid.
TEST(PackageParse, FormErrorsAreReportedWithTheirSymbol) {
    // One way to break the base package. The edit changes the JSON, and the error must carry the
    // given symbol, or an empty one when the fault belongs to the package as a whole.
    struct Case {
        const char* what;
        std::function<void(json&)> edit;
        const char* symbol;
        const char* fragment;
    };
    std::vector<Case> cases = {
        {"unknown top-level key", [](json& j) { j["extra"] = 1; }, "", "unknown key \"extra\""},
        {"wrong format", [](json& j) { j["format"] = "swf"; }, "", "\"format\" must be \"qpk\""},
        {"newer version", [](json& j) { j["version"] = 2; }, "", "unsupported version"},
        {"no package name", [](json& j) { j.erase("package"); }, "", "\"package\" must name"},
        {"symbols not an object", [](json& j) { j["symbols"] = json::array(); }, "", "\"symbols\" must map"},
        {"unknown symbol key", [](json& j) { j["symbols"]["btn"]["colour"] = 1; }, "btn",
         "unknown key \"colour\""},
        {"unknown child key", [](json& j) { j["symbols"]["doc"]["children"][0]["z"] = 1; }, "doc",
         "child 1 (panel): unknown key \"z\""},
        {"unknown key key", [](json& j) { j["symbols"]["panel"]["children"][0]["keys"][0]["blur"] = 1; },
         "panel", "key 1: unknown key \"blur\""},
        {"child without symbol", [](json& j) { j["symbols"]["doc"]["children"][0].erase("symbol"); }, "doc",
         "a child needs \"symbol\""},
        {"unknown action", [](json& j) { j["symbols"]["doc"]["actions"]["1"] = {"nextFrame"}; }, "doc",
         "unknown action \"nextFrame\""},
        {"unknown goto action",
         [](json& j) {
             // The nested braces build a list holding one object with the key gotoFrame, so the
             // case tests the object form of an unknown action; the case before it tests the
             // string form.
             j["symbols"]["doc"]["actions"]["1"] = {{{"gotoFrame", 1}}};
         },
         "doc", "unknown action \"gotoFrame\""},
        {"goto without target",
         [](json& j) {
             // The action name is valid here and its target is not: a target is a number or text,
             // and true is neither.
             j["symbols"]["doc"]["actions"]["1"] = {{{"gotoAndStop", true}}};
         },
         "doc", "takes a frame number or a label"},
        {"action frame not a number", [](json& j) { j["symbols"]["doc"]["actions"]["one"] = "stop"; }, "doc",
         "\"one\" is not a frame number"},
        {"unknown wave", [](json& j) { j["sounds"]["click"]["wave"] = "organ"; }, "click",
         "unknown wave \"organ\""},
        {"unknown sound key", [](json& j) { j["sounds"]["click"]["loop"] = true; }, "click",
         "unknown key \"loop\""},
        {"silent note", [](json& j) { j["sounds"]["click"]["notes"] = {0}; }, "click",
         "a note is a frequency"},
        {"no notes", [](json& j) { j["sounds"]["click"]["notes"] = json::array(); }, "click",
         "\"notes\" must list"},
        {"loud gain", [](json& j) { j["sounds"]["click"]["gain"] = 2; }, "click", "\"gain\" must be between"},
        {"unknown shape", [](json& j) { j["symbols"]["btn"]["shape"]["kind"] = "star"; }, "btn",
         "unknown shape kind \"star\""},
        {"bad colour", [](json& j) { j["symbols"]["btn"]["shape"]["fill"] = "red"; }, "btn",
         "must be a colour"},
        {"negative size", [](json& j) { j["symbols"]["btn"]["shape"]["w"] = -1; }, "btn",
         "\"w\" must not be negative"},
        {"unknown alignment",
         [](json& j) {
             j["symbols"]["btn"]["text"] = {{"align", "justify"}};
         },
         "btn", "unknown alignment"},
        {"wrong type", [](json& j) { j["symbols"]["btn"]["mouseEnabled"] = "no"; }, "btn",
         "must be true or false"},
        {"fractional frames", [](json& j) { j["symbols"]["btn"]["frames"] = 1.5; }, "btn",
         "must be a whole number"},
        {"bad label entry", [](json& j) { j["symbols"]["doc"]["labels"] = {{"start"}}; }, "doc",
         "a label entry is"},
        {"bad span",
         [](json& j) {
             // A span is a pair of first and last frame, as in the base package's 1 and 3, so a
             // third number has no meaning.
             j["symbols"]["doc"]["children"][0]["frames"] = {1, 2, 3};
         },
         "doc", "\"frames\" of a child is"},
        {"zero width", [](json& j) { j["symbols"]["doc"]["children"][0]["w"] = 0; }, "doc",
         "\"w\" must be above 0"},
        {"nested param",
         [](json& j) {
             // Param values are kept as plain text, so a list inside one cannot be stored.
             j["symbols"]["btn"]["params"] = {{"a", {1}}};
         },
         "btn", "param \"a\" must be"},
        {"empty behaviour", [](json& j) { j["symbols"]["btn"]["behaviour"] = ""; }, "btn",
         "must name a behaviour"},
        {"caption outside the table",
         [](json& j) {
             j["symbols"]["t"] = {{"captions", {{"klingon", "x"}}}};
         },
         "t", "unknown language key \"klingon\""},
        {"caption with labels",
         [](json& j) {
             // Caption frames are labelled with their language keys, which leaves no room for
             // labels of the symbol's own.
             j["symbols"]["t"] = {{"captions", {{"english", "x"}}}, {"labels", {{"a", 1}}}};
         },
         "t", "takes its labels from its captions"},
        {"caption frame count",
         [](json& j) {
             // One caption makes one frame, so a stated count of 2 contradicts it.
             j["symbols"]["t"] = {{"captions", {{"english", "x"}}}, {"frames", 2}};
         },
         "t", "differs from the 1 captions"},
        {"caption field",
         [](json& j) {
             j["symbols"]["t"] = {{"captions", {{"english", "x"}}}, {"text", {{"field", true}}}};
         },
         "t", "cannot be a text field"},
        {"level not an object", [](json& j) { j["level"] = 3; }, "", "\"level\" must be an object"},
        {"requires with a number",
         [](json& j) {
             // The entry maps a symbol to a list of names it requires, and the error is expected
             // under that symbol, not at package level.
             j["requires"] = {{"doc", {1}}};
         },
         "doc", "a required name must be"},
    };
    ContentRules rules;
    // English must be in the table so that the caption cases fail for the reason they name, and
    // klingon must be absent from it.
    rules.captionLanguages = {"english", "french"};
    for (const Case& c : cases) {
        // The base is built anew for each case, so one edit cannot hide or cause the error of the
        // next.
        json j = basePackage();
        c.edit(j);
        auto r = testing::read(j, nullptr, rules);
        EXPECT_FALSE(r.ok()) << c.what;
        // The symbol must match exactly and the message needs just the fragment, so further errors
        // caused by the same edit do no harm. Failures are recorded without leaving the loop, and
        // the remaining cases still run.
        EXPECT_TRUE(testing::hasError(r, c.symbol, c.fragment)) << c.what << ", got:\n"
                                                                << testing::errorText(r);
    }
}

} // namespace
} // namespace qv::rt
