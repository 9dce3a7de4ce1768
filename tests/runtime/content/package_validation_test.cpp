/*
 * Feeds JSON packages to the package reader and checks which errors come back. The table tests
 * copy the valid base package, change one thing or lower one limit, read the result and look for
 * an error filed under the expected symbol with the expected text. The first test shows that the
 * unedited base passes, so a row's error comes from its own change. Other tests cover names looked
 * up through class domains, requirements, and placement graphs too wide or too deep to build.
 */
#include <gtest/gtest.h>

#include "runtime/content/package_fixture.h"

namespace qv::rt {
namespace {

using testing::basePackage;
using testing::json;

struct NoBehaviour : Behaviour {};

// Each call builds a new registry and domain, so a package installed by one test is not seen by
// another. The registry knows one name, "button"; any other, such as "slider" in the table below,
// is an unknown behaviour here.
std::shared_ptr<ClassDomain> domainWithButtonBehaviour() {
    auto reg = std::make_shared<BehaviourRegistry>();
    reg->add("button", [](const TimelineDef&) { return std::make_unique<NoBehaviour>(); });
    return ClassDomain::make("shared", reg);
}

TEST(PackageValidation, TheBasePackageIsValid) {
    auto d = domainWithButtonBehaviour();
    auto r = testing::read(basePackage(), d.get(), {}, "P");
    EXPECT_TRUE(r.ok()) << testing::errorText(r);
}

// One case per kind of inconsistency; each names the symbol it is found in.
TEST(PackageValidation, EveryInconsistencyIsAnError) {
    // symbol is empty when the error belongs to the package as a whole, as for the missing
    // document. fragment is just a part of the message.
    struct Case {
        const char* what;
        std::function<void(json&)> edit;
        const char* symbol;
        const char* fragment;
    };
    std::vector<Case> cases = {
        {"no frames", [](json& j) { j["symbols"]["btn"]["frames"] = 0; }, "btn",
         "has 0 frames, needs at least 1"},
        {"label past the end", [](json& j) { j["symbols"]["doc"]["labels"]["late"] = 9; }, "doc",
         "label \"late\" at frame 9 is outside frames 1..3"},
        {"label before frame 1", [](json& j) { j["symbols"]["doc"]["labels"]["early"] = 0; }, "doc",
         "label \"early\" at frame 0"},
        {"label twice",
         [](json& j) {
             // An object cannot hold one key twice, so the labels are given as a list of pairs.
             // json::array is needed for that: plain braces around pairs that start with a string
             // would become an object.
             j["symbols"]["doc"]["labels"] = json::array({{"a", 1}, {"a", 2}});
         },
         "doc", "label \"a\" appears twice"},
        {"empty label",
         [](json& j) {
             j["symbols"]["doc"]["labels"] = {{"", 1}};
         },
         "doc", "a label needs a name"},
        {"span past the parent",
         [](json& j) {
             j["symbols"]["doc"]["children"][0]["frames"] = {2, 5};
         },
         "doc", "child 1 (panel) spans frames 2..5 outside frames 1..3"},
        {"reversed span",
         [](json& j) {
             j["symbols"]["doc"]["children"][0]["frames"] = {3, 1};
         },
         "doc", "spans frames 3..1"},
        {"unknown child symbol", [](json& j) { j["symbols"]["panel"]["children"][0]["symbol"] = "ghost"; },
         "panel", "child 1 (btn) places unknown symbol \"ghost\""},
        {"action on a missing frame", [](json& j) { j["symbols"]["doc"]["actions"]["4"] = "stop"; }, "doc",
         "action at frame 4 is outside frames 1..3"},
        {"goto a missing frame",
         [](json& j) {
             // The three levels of braces give a list with one object in it, [{"gotoAndPlay": 7}],
             // so this is a single action on frame 2.
             j["symbols"]["doc"]["actions"]["2"] = {{{"gotoAndPlay", 7}}};
         },
         "doc", "action at frame 2 goes to frame 7 outside frames 1..3"},
        {"goto a missing label",
         [](json& j) {
             j["symbols"]["doc"]["actions"]["2"] = {{{"gotoAndStop", "cong"}}};
         },
         "doc", "goes to unknown label \"cong\""},
        {"key outside the span", [](json& j) { j["symbols"]["panel"]["children"][0]["frames"] = 1; }, "panel",
         "child 1 (btn) has a key at frame 2 outside its span 1..1"},
        {"two keys on one frame",
         [](json& j) { j["symbols"]["panel"]["children"][0]["keys"][1]["frame"] = 1; }, "panel",
         "has two keys at frame 1"},
        {"symbol inside itself",
         [](json& j) {
             j["symbols"]["btn"]["children"] = {{{"symbol", "btn"}}};
         },
         "btn", "contains itself through btn > btn"},
        {"cycle through placements",
         [](json& j) {
             // panel already places btn, so placing panel in btn closes a loop that neither symbol
             // shows by itself; the message spells out the path from btn back to btn.
             j["symbols"]["btn"]["children"] = {{{"symbol", "panel"}}};
         },
         "btn", "contains itself through btn > panel > btn"},
        {"missing document", [](json& j) { j["document"] = "main"; }, "",
         "document symbol \"main\" is missing"},
        {"unknown behaviour", [](json& j) { j["symbols"]["btn"]["behaviour"] = "slider"; }, "btn",
         "unknown behaviour \"slider\""},
        {"required child missing",
         [](json& j) {
             // A plain list names required children. A dot steps down into a child: panel.btn is
             // found in the base package, panel.knob is not.
             j["requires"] = {{"doc", {"panel.btn", "panel.knob"}}};
         },
         "doc", "required child \"panel.knob\" is missing"},
        {"required top child missing",
         [](json& j) {
             j["requires"] = {{"doc", {"hud"}}};
         },
         "doc", "required child \"hud\" is missing"},
        {"required label missing",
         [](json& j) {
             // The object form can ask for labels besides children. Here panel and the label start
             // exist, so cong is what is missing.
             j["requires"] = {{"doc", {{"children", {"panel"}}, {"labels", {"start", "cong"}}}}};
         },
         "doc", "required label \"cong\" is missing"},
        {"required symbol missing",
         [](json& j) {
             // The empty list asks for nothing inside the symbol, so the error is about the symbol
             // itself.
             j["requires"] = {{"sGamePlayUI", json::array()}};
         },
         "sGamePlayUI", "required symbol is missing"},
        {"symbol and sound of one name",
         [](json& j) {
             j["sounds"]["btn"] = {{"notes", {220}}};
         },
         "btn", "is both a symbol and a sound"},
    };
    auto domain = domainWithButtonBehaviour();
    for (const Case& c : cases) {
        // Every row needs its own copy; an edit left in j would carry its error into the rows
        // after it.
        json j = basePackage();
        c.edit(j);
        auto r = testing::read(j, domain.get());
        EXPECT_FALSE(r.ok()) << c.what;
        EXPECT_TRUE(testing::hasError(r, c.symbol, c.fragment)) << c.what << ", got:\n"
                                                                << testing::errorText(r);
    }
}

TEST(PackageValidation, RequirementsThatResolvePass) {
    json j = basePackage();
    // btn is found by its path from doc and directly from panel. The object form and the list form
    // may stand side by side.
    j["requires"] = {{"doc", {{"children", {"panel", "panel.btn"}}, {"labels", {"start", "game"}}}},
                     {"panel", {"btn"}}};
    auto r = testing::read(j);
    EXPECT_TRUE(r.ok()) << testing::errorText(r);
}

TEST(PackageValidation, ThePackageMustCarryTheNameItWasAskedFor) {
    auto r = testing::read(basePackage("S_TITLE_panel"), nullptr, {}, "S_LEVELS_panel");
    EXPECT_TRUE(testing::hasError(r, "", "package is named \"S_TITLE_panel\", expected \"S_LEVELS_panel\""));
}

TEST(PackageValidation, NamesResolveThroughTheDomainAndItsParent) {
    auto shared = domainWithButtonBehaviour();
    json ui = basePackage("STILLO_CUI");
    ui["symbols"]["Lose_panel"] = {{"frames", 2}};
    auto r = testing::read(ui, shared.get());
    ASSERT_TRUE(r.ok()) << testing::errorText(r);
    // The checks below rest on this install: it makes Lose_panel available to the level, and btn
    // and click are the names the second package collides with.
    ASSERT_TRUE(shared->install(r.package));

    // A level places a shared symbol and names the shared behaviour registry's behaviour.
    auto level = ClassDomain::make("QRV_1", nullptr, shared);
    // LevelDoc places a symbol this package does not define, and the level's own registry is null,
    // so the symbol and the behaviour both have to come from the parent domain.
    json lv = json::parse(R"({"format":"qpk","version":1,"package":"QRV_1","document":"LevelDoc",
        "symbols":{"LevelDoc":{"children":[{"name":"lose","symbol":"Lose_panel"}],"behaviour":"button"}}})");
    EXPECT_TRUE(testing::read(lv, level.get()).ok());
    // Without the parent the same name is unknown.
    auto alone = ClassDomain::make("QRV_1", shared->behaviours());
    // This domain has the same registry, so the behaviour is still known and the missing parent
    // accounts for the unknown symbol.
    EXPECT_TRUE(testing::hasError(testing::read(lv, alone.get()), "LevelDoc",
                                  "places unknown symbol \"Lose_panel\""));

    // A second package in the same domain may not redefine a name, nor load twice.
    json panel = json::parse(R"({"format":"qpk","version":1,"package":"S_TITLE_panel",
        "symbols":{"btn":{}}, "sounds":{"click":{}}})");
    auto again = testing::read(panel, shared.get());
    EXPECT_TRUE(testing::hasError(again, "btn", "already defined by package \"STILLO_CUI\""));
    EXPECT_TRUE(testing::hasError(again, "click", "already defined by package \"STILLO_CUI\""));
    EXPECT_TRUE(testing::hasError(testing::read(ui, shared.get()), "", "already loaded into this domain"));
}

// Every bound is enforced, and exceeding one is an error, not a crash or a hang.
TEST(PackageValidation, SizeLimits) {
    struct Case {
        const char* what;
        std::function<void(PackageLimits&)> limit;
        std::function<void(json&)> edit;
        const char* symbol;
        const char* fragment;
    };
    auto none = [](json&) {};
    // Rows with none rely on the base package being over the lowered bound already. For nesting,
    // doc places panel and panel places btn, which is 3 levels against a bound of 2; the same
    // three clips break the bound of 2 clips per instance.
    std::vector<Case> cases = {
        {"file size", [](PackageLimits& l) { l.maxBytes = 100; }, none, "", "larger than 100 bytes"},
        {"json depth", [](PackageLimits& l) { l.maxJsonDepth = 4; }, none, "", "nested deeper than 4"},
        {"string length", [](PackageLimits& l) { l.maxStringBytes = 4; }, none, "", "text longer than 4"},
        {"symbols", [](PackageLimits& l) { l.maxSymbols = 2; }, none, "", "more than 2 symbols"},
        {"sounds", [](PackageLimits& l) { l.maxSounds = 0; }, none, "", "more than 0 sounds"},
        {"children", [](PackageLimits& l) { l.maxChildren = 0; }, none, "doc", "1 children, more than 0"},
        {"frames", [](PackageLimits& l) { l.maxFrames = 2; }, none, "doc", "3 frames, more than 2"},
        {"actions per frame", [](PackageLimits& l) { l.maxActionsPerFrame = 1; },
         [](json& j) {
             j["symbols"]["doc"]["actions"]["1"] = {"stop", "play"};
         },
         "doc", "2 actions at frame 1"},
        {"notes", [](PackageLimits& l) { l.maxNotes = 1; },
         [](json& j) {
             j["sounds"]["click"]["notes"] = {1, 2};
         },
         "click", "\"notes\" must list 1 to 1"},
        {"params", [](PackageLimits& l) { l.maxParams = 1; },
         [](json& j) {
             j["symbols"]["btn"]["params"] = {{"a", 1}, {"b", 2}};
         },
         "btn", "2 params, more than 1"},
        {"nesting", [](PackageLimits& l) { l.maxNesting = 2; }, none, "doc",
         "nests 3 levels deep, more than 2"},
        {"clips per instance", [](PackageLimits& l) { l.maxInstanceClips = 2; }, none, "doc",
         "an instance would build more than 2 clips"},
    };
    for (const Case& c : cases) {
        // New rules for each row keep the other bounds at their defaults, so one row's tight bound
        // cannot cause another row's error.
        ContentRules rules;
        c.limit(rules.limits);
        json j = basePackage();
        c.edit(j);
        auto r = testing::read(j, nullptr, rules);
        EXPECT_FALSE(r.ok()) << c.what;
        EXPECT_TRUE(testing::hasError(r, c.symbol, c.fragment)) << c.what << ", got:\n"
                                                                << testing::errorText(r);
    }
}

TEST(PackageValidation, AFanOutThatWouldBuildMillionsOfClipsIsRefused) {
    // Eight symbols, each placing ten of the next: one instance would be 10^8 clips.
    json j = basePackage();
    for (int i = 0; i < 8; ++i) {
        json kids = json::array();
        for (int k = 0; k < 10; ++k)
            kids.push_back({{"symbol", "s" + std::to_string(i + 1)}});
        j["symbols"]["s" + std::to_string(i)] = {{"children", kids}};
    }
    j["symbols"]["s8"] = json::object();
    auto r = testing::read(j);
    // An instance counts itself and everything below it: s8 is 1 clip, s7 is 1 + 10 * 1 = 11, s6
    // is 111, s5 is 1111, s4 is 11111 and s3 is 111111, already above the bound. s0 lies far
    // beyond it.
    EXPECT_TRUE(testing::hasError(r, "s0", "more than 100000 clips")) << testing::errorText(r);
    EXPECT_FALSE(testing::hasError(r, "s5", "clips")); // 1111 clips is fine
}

TEST(PackageValidation, AVeryLongChainIsReportedNotRecursedInto) {
    json j = basePackage();
    const int n = 20000;
    for (int i = 0; i < n; ++i)
        j["symbols"]["c" + std::to_string(i)] = {{"children", {{{"symbol", "c" + std::to_string(i + 1)}}}}};
    j["symbols"]["c" + std::to_string(n)] = json::object();
    ContentRules rules;
    // The chain has 20001 symbols, c0 to c20000. The bound is raised to 20010 to leave room for
    // the base package's own, so that the depth is tested and not the symbol count.
    rules.limits.maxSymbols = n + 10;
    auto r = testing::read(j, nullptr, rules);
    EXPECT_TRUE(testing::hasError(r, "c0", "levels deep, more than 32"));
    EXPECT_FALSE(r.ok());
}

TEST(PackageValidation, ABrokenFileKeepsOnlyTheFirstErrors) {
    json j = basePackage();
    for (int i = 0; i < 50; ++i)
        j["symbols"]["x" + std::to_string(i)] = {{"frames", 0}};
    ContentRules rules;
    rules.limits.maxErrors = 5;
    auto r = testing::read(j, nullptr, rules);
    // Fifty symbols with 0 frames give one error each. Five are kept and a last entry counts the
    // rest, 50 - 5 = 45, so the list holds 6. ASSERT because back() needs a list that is not
    // empty.
    ASSERT_EQ(r.errors.size(), 6u);
    EXPECT_EQ(r.errors.back().message, "45 more errors");
}

} // namespace
} // namespace qv::rt
