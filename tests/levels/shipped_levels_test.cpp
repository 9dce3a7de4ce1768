// The shipped levels that run on the program's variant codes pass the file check with the registry the
// program hands over, and fail it without.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "level_engine/level_file_check.h"
#include "level_engine/level_run.h"
#include "levels/program_variants.h"

namespace qv::levels {
namespace {

using level_engine::testing::LevelRun;
using testing::programVariants;

// A level that does not load yields its load error as the single entry, so a caller sees it the
// same way as a failed check. An empty result means that the level loaded and passed.
std::vector<std::string> check(int level, const level_engine::VariantRegistry* variants) {
    LevelRun run{level};
    if (!run.load()) return {run.error};
    return level_engine::checkLevelFile(*run.package, *run.levelDomain, level, variants);
}

// Every level file in content/, whatever issue brought it, so that a new one cannot ship unchecked.
TEST(ShippedLevels, EveryShippedFilePassesTheFileCheck) {
    auto variants = programVariants();
    std::vector<int> levels;
    for (const auto& e : std::filesystem::directory_iterator(level_engine::testing::contentDir())) {
        std::string name = e.path().filename().string();
        // The prefix is four characters long, so substr(4) begins at the number and stoi stops at
        // the first character that is no digit: "QRV_19.qpk" gives 19.
        if (name.rfind("QRV_", 0) == 0 && e.path().extension() == ".qpk")
            levels.push_back(std::stoi(name.substr(4)));
    }
    // A directory iterator has no fixed order, and the comparison with want below depends on
    // ascending numbers.
    std::sort(levels.begin(), levels.end());
    ASSERT_FALSE(levels.empty());
    for (int level : levels) {
        auto p = check(level, variants.get());
        EXPECT_TRUE(p.empty()) << level << ": " << (p.empty() ? "" : p.front());
    }
    // The shipped range: 1 to 20 and 76 to 95, all of them.
    std::vector<int> want;
    for (int n = 1; n <= 20; ++n)
        want.push_back(n);
    for (int n = 76; n <= 95; ++n)
        want.push_back(n);
    // Equality of the whole lists catches a level that is missing as well as one outside the two
    // ranges.
    EXPECT_EQ(levels, want);
}

TEST(ShippedLevels, TheMergeLevelNeedsTheProgramsCodeAndItsClips) {
    // Looks for a part of a message, so the wording around it may change without breaking the
    // test.
    auto has = [](const std::vector<std::string>& v, const std::string& part) {
        for (auto& s : v)
            if (s.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has(check(19, nullptr), "unknown variant code merge"));
    auto variants = programVariants();
    // One way to damage level 19: the edit made to its JSON, and the text the resulting problem
    // must contain.
    struct Case {
        const char* why;
        std::function<void(nlohmann::json&)> spoil;
        const char* says;
    };
    Case cases[] = {
        {"no combining clip",
         [](nlohmann::json& j) {
             auto& kids = j["symbols"]["L19_gameMc"]["children"];
             for (auto it = kids.begin(); it != kids.end(); ++it)
                 if ((*it)["name"] == "Obj_Merge") {
                     // Erasing invalidates the iterator, so the loop has to end right here.
                     kids.erase(it);
                     break;
                 }
         },
         "needs Obj_Merge"},
        {"a message zone the level lacks",
         [](nlohmann::json& j) { j["level"]["mergeRule"]["messageZone"] = "hit4"; }, "messageZone hit4"},
        {"one part only", [](nlohmann::json& j) { j["level"]["mergeRule"]["parts"] = {1}; },
         "mergeRule.parts"},
        {"an ending of no kind",
         [](nlohmann::json& j) { j["level"]["mergeRule"]["extraEndings"]["a6"] = "draw"; },
         "extraEndings.a6"},
    };
    for (auto& c : cases) {
        // A fresh run for each case keeps one damage from leaking into the next. The edit is set
        // before load(), since the check reads the package that load() leaves in the run.
        LevelRun run{19};
        run.edit = c.spoil;
        ASSERT_TRUE(run.load()) << run.error;
        auto p = level_engine::checkLevelFile(*run.package, *run.levelDomain, 19, variants.get());
        EXPECT_TRUE(has(p, c.says)) << c.why << ": " << (p.empty() ? "(passed)" : p.front());
    }
}

} // namespace
} // namespace qv::levels
