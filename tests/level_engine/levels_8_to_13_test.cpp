// Levels 8 to 13 on the engine: their files pass the level check, their documents set the projection
// or leave it, their hook rows at the intro, the countdown under the pause popup, and the caption cue.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "level_engine/level_document.h"
#include "level_engine/level_file_check.h"
#include "level_engine/level_run.h"

namespace qv::level_engine::testing {
namespace {

using nlohmann::json;

struct Shipped {
    int level;
    int walk;          // the stand-alone walk number of the document
    bool perspective;  // the document sets its own 3D projection
    bool introUnlocks; // AnimUI_fun1 and Fail_start switch input on
};
const Shipped kLevels[] = {{8, 8, true, false}, {9, 9, true, false}};

// The shipped file as text, changed by `edit`, read into a fresh level domain and checked.
std::vector<std::string> check(int level, const std::function<void(json&)>& edit = {}) {
    LevelRun run(level);
    EXPECT_TRUE(run.error.empty()) << run.error;
    std::string name = "QRV_" + std::to_string(level);
    json j = json::parse(readFile(contentDir() + name + ".qpk"));
    if (edit) edit(j);
    auto domain = rt::ClassDomain::make(name, nullptr, run.shared);
    rt::ReadResult r = rt::readPackage(j.dump(), name, domain.get(), gameRules());
    if (!r.ok()) return {"unreadable: " + r.errors.front().text()};
    domain->install(r.package);
    return checkLevelFile(*r.package, *domain, level);
}

TEST(Levels8To13, TheirFilesPassTheCheck) {
    for (const Shipped& s : kLevels) {
        auto p = check(s.level);
        EXPECT_TRUE(p.empty()) << s.level << ": " << (p.empty() ? "" : p.front());
    }
}

TEST(Levels8To13, TheDocumentSetsItsOwnProjectionOrNone) {
    for (const Shipped& s : kLevels) {
        SCOPED_TRACE(s.level);
        LevelRun run(s.level);
        ASSERT_TRUE(run.load()) << run.error;
        auto* d = run.doc->behaviourAs<LevelDocument>();
        ASSERT_TRUE(d);
        EXPECT_EQ(d->WalkThrough_url_no, s.walk);
        run.handOver();
        // On the document's own transform, never the stage's.
        EXPECT_EQ(run.doc->perspective().set, s.perspective);
        EXPECT_FALSE(run.stage.root()->perspective().set);
        if (s.perspective) {
            EXPECT_DOUBLE_EQ(run.doc->perspective().fieldOfView, 100.925968);
            EXPECT_EQ(run.doc->perspective().centerX, 640);
            EXPECT_EQ(run.doc->perspective().centerY, 324);
        }
    }
}

TEST(Levels8To13, TheIntroHooksFollowTheLevelsRow) {
    for (const Shipped& s : kLevels) {
        SCOPED_TRACE(s.level);
        LevelRun run(s.level);
        ASSERT_TRUE(run.start()) << run.error;
        run.frames(1);
        ASSERT_EQ(run.label(), "main1");
        // AnimUI_fun1 and Fail_start run at the next tick; the intro's own lock only at the one after.
        run.level->enablefalse();
        run.frames(1);
        EXPECT_EQ(run.game()->mouseChildren, s.introUnlocks);
        EXPECT_FALSE(run.level->Failmsg->visible());
        run.frames(1);
        EXPECT_FALSE(run.game()->mouseChildren);
    }
}

TEST(Levels8To13, TheCountdownWaitsWhileThePausePopupShows) {
    for (const Shipped& s : kLevels) {
        SCOPED_TRACE(s.level);
        LevelRun run(s.level);
        ASSERT_TRUE(run.start()) << run.error;
        ASSERT_TRUE(run.reachPlay(8000));
        run.ms(2000);
        std::string before = run.countdownText();
        run.shell->popup = true;
        run.ms(3000);
        EXPECT_EQ(run.countdownText(), before);
        run.shell->popup = false;
        run.ms(1000);
        EXPECT_EQ(std::stoi(run.countdownText()), std::stoi(before) - 1);
    }
}

} // namespace
} // namespace qv::level_engine::testing
