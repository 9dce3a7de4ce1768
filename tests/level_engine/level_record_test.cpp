// The level record: what a level file's "level" object must hold, the forms a record leaves to the
// engine, and the checks a level file passes before it is handed over.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "level_engine/level_file_check.h"
#include "level_engine/level_record.h"
#include "level_engine/level_run.h"

namespace qv::level_engine::testing {
namespace {

using nlohmann::json;

// A record the parser accepts with world, slotCount and variants left out. Only the first name
// carries its table's number, so a test can tell from "one9" which table was picked. Each call
// builds a new object, so a test changes nothing but its own copy.
json minimalRecord() {
    json names = json::array();
    for (int l = 1; l <= 25; ++l)
        names.push_back({"one" + std::to_string(l), "two", "three"});
    return json{{"level", 2},
                {"strInventoryObject", names},
                {"dropRules", json::array({{{"frame", 1}, {"target", "man"}, {"outcome", "a4"}}})}};
}

std::vector<std::string> problems(const json& j) {
    std::vector<std::string> e;
    parseLevelRecord(j, e);
    return e;
}

TEST(LevelRecord, AMinimalRecordTakesTheEnginesForms) {
    std::vector<std::string> e;
    auto rec = parseLevelRecord(minimalRecord(), e);
    ASSERT_TRUE(rec) << (e.empty() ? "" : e.front());
    EXPECT_EQ(rec->world, 1);
    EXPECT_EQ(rec->slotCount, 3);
    EXPECT_EQ(rec->winLabel, "a4");
    const Variants& v = rec->variants;
    EXPECT_EQ(v.input(Hook::AnimUI_fun1), InputCall::Nothing);
    EXPECT_EQ(v.input(Hook::AnimUI_fun2), InputCall::Unlocks);
    EXPECT_EQ(v.input(Hook::a5_fun1), InputCall::Locks);
    EXPECT_EQ(v.input(Hook::Stillo_fun2), InputCall::Locks);
    EXPECT_EQ(v.binding("a3"), OutcomeBinding::FrameIndex);
    EXPECT_EQ(v.tryPanelDelay, 1000);
    EXPECT_TRUE(v.countdownStopsAtZoom1);
    EXPECT_TRUE(v.puzzle1Value.isBool());
    // The booster: slot 3 first (cancelling the reaction on frame 2), then slot 2, never slot 1.
    ASSERT_EQ(v.booster.steps.size(), 2u);
    EXPECT_EQ(v.booster.steps.at(3).slots, std::vector<int>{3});
    EXPECT_EQ(v.booster.steps.at(3).waitingFrame, 2);
    EXPECT_EQ(v.booster.steps.at(2).waitingFrame, 3);
    EXPECT_EQ(v.booster.floor, 1);
}

TEST(LevelRecord, TheVariantSwitchesOfLaterLevelsAreData) {
    json j = minimalRecord();
    j["slotCount"] = 4;
    for (auto& table : j["strInventoryObject"]) // four objects and the combined one
        table = {"gloves", "briefcase", "key", "jacket", "briefcase with gloves"};
    // nlohmann::json makes an object of a braced list whose elements are all pairs starting with a
    // string, and an array of any other, so the depth of the braces decides what the parser sees:
    // the booster's steps are an object with the keys "4" and "3", while the cue list below is an
    // array of one object.
    j["variants"] = {{"inputHooks", {{"Stillo_fun2", "locksThenUnlocks"}, {"a5_fun1", "unlocksKeepsDrag"}}},
                     {"outcomeBinding", {{"a2", "innerLabels"}, {"a4", "labelsOnly"}}},
                     {"tryPanelDelay", 800},
                     {"countdownStopsAtZoom1", false},
                     {"countsUnderPopup", true},
                     {"dragSlotGlow", true},
                     {"retryResetsTcount", false},
                     {"clockStopsAtZoom1", true},
                     {"clockIgnoresPause", true},
                     {"booster",
                      {{"floor", 2},
                       {"steps",
                        {{"4", {{"slots", {4}}, {"waitingLabel", "a3"}}},
                         {"3", {{"slots", {3}}, {"waitingLabel", "a2"}}}}}}}};
    j["cueTable"] = {{"a5", {{{"label", "aw"}, {"caption", "txt2"}}}}};
    // The result 5 points at the fifth name of the tables above, one past slotCount; parts 1 and 2
    // are the gloves and the briefcase.
    j["mergeRule"] = {{"parts", {1, 2}}, {"result", 5}};
    std::vector<std::string> e;
    auto rec = parseLevelRecord(j, e);
    ASSERT_TRUE(rec) << (e.empty() ? "" : e.front());
    EXPECT_EQ(rec->variants.input(Hook::Stillo_fun2), InputCall::LocksThenUnlocks);
    EXPECT_EQ(rec->variants.binding("a2"), OutcomeBinding::InnerLabels);
    EXPECT_EQ(rec->variants.binding("a4"), OutcomeBinding::LabelsOnly);
    EXPECT_EQ(rec->variants.binding("a3"), OutcomeBinding::FrameIndex);
    EXPECT_EQ(rec->variants.booster.floor, 2);
    EXPECT_EQ(rec->variants.booster.steps.at(4).waitingLabel, "a3");
    ASSERT_EQ(rec->cues("a5").front().steps.size(), 2u);
    EXPECT_EQ(rec->cues("a5").front().steps[1].kind, CueStep::Kind::Caption);
    EXPECT_EQ(rec->cues("a5").front().steps[1].name, "txt2");
    EXPECT_TRUE(rec->variants.clockStopsAtZoom1);
    EXPECT_TRUE(rec->variants.clockIgnoresPause);
    EXPECT_EQ(rec->variants.input(Hook::AnimUI_fun5), InputCall::Unlocks);
    ASSERT_TRUE(rec->mergeRule);
    EXPECT_EQ((*rec->mergeRule)["result"], 5);
}

TEST(LevelRecord, ACueRunsItsStepsInOrder) {
    using K = CueStep::Kind;
    json j = minimalRecord();
    j["variants"] = {{"inputHooks", {{"AnimUI_fun5", "nothing"}}}};
    // Four cues in four forms: caption with sound, explicit steps, caption alone, sound alone. A
    // caption in the short form brings a lock before it, a sound alone does not, and explicit
    // steps are taken as written. The cues keep the order of the list, not of their indexes:
    // cues[1] is the one at 60, cues[2] the one at 9.
    j["cueTable"] = {{"a2",
                      {{{"label", "a"}, {"caption", "txt2"}, {"sound", "ohnoboy2"}},
                       {{"index", 60}, {"steps", {{{"sound", "ohyeah"}}, {{"caption", "txt1"}}}}},
                       {{"index", 9}, {"caption", "txt3"}},
                       {{"index", 8}, {"sound", "Boycry"}}}}};
    std::vector<std::string> e;
    auto rec = parseLevelRecord(j, e);
    ASSERT_TRUE(rec) << (e.empty() ? "" : e.front());
    EXPECT_EQ(rec->variants.input(Hook::AnimUI_fun5), InputCall::Nothing);
    auto kinds = [](const Cue& c) {
        std::vector<std::pair<K, std::string>> out;
        for (auto& st : c.steps)
            out.emplace_back(st.kind, st.name);
        return out;
    };
    using Steps = std::vector<std::pair<K, std::string>>;
    const auto& cues = rec->cues("a2");
    // The parentheses around Steps{...} are needed: the preprocessor does not treat braces as
    // grouping and would split the macro's arguments at the commas inside.
    EXPECT_EQ(kinds(cues[0]), (Steps{{K::Lock, ""}, {K::Caption, "txt2"}, {K::Sound, "ohnoboy2"}}));
    EXPECT_EQ(kinds(cues[1]), (Steps{{K::Sound, "ohyeah"}, {K::Caption, "txt1"}})); // input left alone
    EXPECT_EQ(kinds(cues[2]), (Steps{{K::Lock, ""}, {K::Caption, "txt3"}}));
    EXPECT_EQ(kinds(cues[3]), (Steps{{K::Sound, "Boycry"}}));
    // The names come from both forms: "ohyeah" stands only in an explicit step, the other two in a
    // cue's own sound.
    auto sounds = rec->soundNames();
    for (const char* s : {"ohnoboy2", "ohyeah", "Boycry"})
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), s), sounds.end()) << s;
}

// Each case spoils a fresh minimal record, so faults do not add up. The test asks for at least one
// message, not for a particular one; a new case that breaks a second rule by accident would pass
// for the wrong reason.
TEST(LevelRecord, WhatMakesARecordUnusable) {
    struct Case {
        const char* why;
        std::function<void(json&)> spoil;
    };
    Case cases[] = {
        {"24 name tables", [](json& j) { j["strInventoryObject"].erase(0); }},
        {"a table short of a name",
         [](json& j) {
             j["strInventoryObject"][4] = {"a", "b"};
         }},
        {"an unknown switch",
         [](json& j) {
             j["variants"] = {{"countsUnderPopUp", true}};
         }},
        {"an unknown hook",
         [](json& j) {
             j["variants"] = {{"inputHooks", {{"a6_fun1", "locks"}}}};
         }},
        {"playing on from a hook that starts no outcome",
         [](json& j) {
             j["variants"] = {{"inputHooks", {{"AnimUI_fun2", "playOn"}}}};
         }},
        {"a cue with two positions",
         [](json& j) {
             // A position is either an index or a label; the sound is there so that the cue does
             // something and fails on its position alone.
             j["cueTable"] = {{"a2", {{{"index", 3}, {"label", "a"}, {"sound", "x"}}}}};
         }},
        {"a cue that does nothing",
         [](json& j) {
             j["cueTable"] = {{"a2", {{{"index", 3}}}}};
         }},
        {"a cue with steps and a sound",
         [](json& j) {
             j["cueTable"] = {{"a2", {{{"index", 3}, {"sound", "x"}, {"steps", {"lock"}}}}}};
         }},
        {"a step of no kind",
         [](json& j) {
             j["cueTable"] = {{"a2", {{{"index", 3}, {"steps", {"unlock"}}}}}};
         }},
        {"a cue of no sub-clip",
         [](json& j) {
             // The list is empty, so it is the name b2 itself that is refused.
             j["cueTable"] = {{"b2", json::array()}};
         }},
        {"a rule without target", [](json& j) { j["dropRules"][0].erase("target"); }},
        {"a second-world level without spots", [](json& j) { j["level"] = 80; }},
        {"a world that the number contradicts", [](json& j) { j["world"] = 2; }},
        {"a level number out of range", [](json& j) { j["level"] = 151; }},
        {"a tutorial in the second world",
         [](json& j) {
             j["level"] = 90;
             // Level 90 needs spots, as the case of level 80 shows; giving them leaves the
             // tutorial as the one thing to object to.
             j["glowSpots"] = {{"spotCount", 4}};
             j["variants"] = {{"tutorial", true}};
         }},
        {"a spot beyond the count",
         [](json& j) {
             j["level"] = 90;
             // The list under "1" names spots 1 and 5 with a spotCount of 4: spot 1 is within
             // range, 5 is not.
             j["glowSpots"] = {{"spotCount", 4}, {"litSpots", {{"1", {1, 5}}}}};
         }},
    };
    for (auto& c : cases) {
        json j = minimalRecord();
        c.spoil(j);
        EXPECT_FALSE(problems(j).empty()) << c.why;
    }
}

// The langstr is read as a table number from 1 to 25, and what is not one falls back to table 1:
// empty, "0", "26" and "999", and also "9 " with its trailing blank, whereas "09" counts as 9.
// Frames count from 1, so frame 3 gives "three"; 0 and 4 lie outside the three names and give an
// empty string instead of a neighbour's name.
TEST(LevelRecord, TheNameTableFollowsLangstr) {
    std::vector<std::string> e;
    auto rec = parseLevelRecord(minimalRecord(), e);
    ASSERT_TRUE(rec);
    struct Case {
        const char* langstr;
        int frame;
        const char* name;
    };
    for (Case c : {Case{"", 1, "one1"}, Case{"1", 1, "one1"}, Case{"9", 1, "one9"}, Case{"25", 1, "one25"},
                   Case{"26", 1, "one1"}, Case{"0", 1, "one1"}, Case{"09", 1, "one9"}, Case{"9 ", 1, "one1"},
                   Case{"999", 1, "one1"}, Case{"3", 3, "three"}, Case{"3", 0, ""}, Case{"3", 4, ""}})
        EXPECT_EQ(rec->objectName(c.frame, c.langstr), c.name) << c.langstr << " " << c.frame;
}

class LevelFile : public ::testing::Test {
  protected:
    // The shipped file as text, changed by `edit`, read into a fresh level domain and checked.
    std::vector<std::string> check(int level, const std::function<void(json&)>& edit = {}) {
        // The run serves only for its shared domain, in which STILLO_CUI is already installed; its
        // own load() is not called. Being declared first, it outlives the domain made below it.
        LevelRun run(level);
        EXPECT_TRUE(run.error.empty()) << run.error;
        std::string name = "QRV_" + std::to_string(level);
        // A file that cannot be opened reads as empty text, on which json::parse throws, so the
        // test fails here.
        json j = json::parse(readFile(contentDir() + name + ".qpk"));
        if (edit) edit(j);
        auto domain = rt::ClassDomain::make(name, nullptr, run.shared);
        rt::ReadResult r = rt::readPackage(j.dump(), name, domain.get(), gameRules());
        if (!r.ok()) return {"unreadable: " + r.errors.front().text()};
        domain->install(r.package);
        return checkLevelFile(*r.package, *domain, level);
    }
    static bool mentions(const std::vector<std::string>& v, const std::string& part) {
        for (auto& s : v)
            if (s.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(LevelFile, TheShippedLevelsPass) {
    for (int level : {1, 76}) {
        auto p = check(level);
        EXPECT_TRUE(p.empty()) << level << ": " << (p.empty() ? "" : p.front());
    }
}

TEST_F(LevelFile, WhatTheEngineWouldTripOver) {
    struct Case {
        const char* why;
        std::function<void(json&)> spoil;
        const char* says;
    };
    // Unlike the record cases, these also give words the message must contain, so a file rejected
    // for another reason does not count.
    Case cases[] = {
        {"a countdown bar one step long", [](json& j) { j["symbols"]["L1_Release_btn"]["frames"] = 181; },
         "Release_btn has 181 frames"},
        {"a cue on the last frame of its sub-clip",
         [](json& j) { j["level"]["cueTable"]["a3"][0]["index"] = 44; }, "frame index 44"},
        {"a cue label the intro lacks", [](json& j) { j["level"]["cueTable"]["a1"][0]["label"] = "a"; },
         "label a,"},
        {"a sound the file lacks", [](json& j) { j["sounds"].erase("ohnoGirl"); }, "no sound ohnoGirl"},
        {"start too late", [](json& j) { j["symbols"]["L1_gameMc"]["labels"][1][1] = 3; }, "frame 1 or 2"},
        {"a drop target missing", [](json& j) { j["level"]["dropRules"][0]["target"] = "nobody"; }, "nobody"},
        {"no record", [](json& j) { j.erase("level"); }, "no level record"},
        {"the record of another level", [](json& j) { j["level"]["level"] = 2; },
         "the record is of level 2, the file of level 1"},
        {"a label-bound sub-clip without its end label",
         [](json& j) {
             // operator[] on a non-const json creates missing members, so this works whether or
             // not the file has variants; bindings it did have are replaced as a whole.
             j["level"]["variants"]["outcomeBinding"] = {{"a3", "labelsOnly"}};
         },
         "AnimUI.a3 is bound by its labels alone and lacks the inner label a2"},
    };
    for (auto& c : cases) {
        auto p = check(1, c.spoil);
        EXPECT_TRUE(mentions(p, c.says)) << c.why << ": " << (p.empty() ? "(passed)" : p.front());
    }
    // The third child of the spot goes (erase counts from 0), and the message has to name "wrong",
    // the mark that the level 76 tests look for on a spot. It stands apart because the loop above
    // checks level 1 only.
    auto p = check(76, [](json& j) { j["symbols"]["L76_spot"]["children"].erase(2); });
    EXPECT_TRUE(mentions(p, "wrong")) << (p.empty() ? "(passed)" : p.front());
}

} // namespace
} // namespace qv::level_engine::testing
