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
const Shipped kLevels[] = {{8, 8, true, false},    {9, 9, true, false},    {10, 2, true, true},
                           {11, 12, false, false}, {12, 76, false, false}, {13, 13, false, false}};

std::vector<std::string> check(int level, const std::function<void(json&)>& edit = {}) {
    LevelRun run(level);
    EXPECT_TRUE(run.error.empty()) << run.error;
    run.edit = edit;
    if (!run.load()) return {"unreadable: " + run.error};
    return checkLevelFile(*run.package, *run.levelDomain, level);
}

bool mentions(const std::vector<std::string>& v, const std::string& part) {
    for (auto& s : v)
        if (s.find(part) != std::string::npos) return true;
    return false;
}

TEST(Levels8To13, TheirFilesPassTheCheck) {
    for (const Shipped& s : kLevels) {
        auto p = check(s.level);
        EXPECT_TRUE(p.empty()) << s.level << ": " << (p.empty() ? "" : p.front());
    }
}

TEST(Levels8To13, TheLoaderRefusesACaptionItCannotShow) {
    struct Case {
        const char* why;
        std::function<void(json&)> spoil;
        const char* says;
    };
    Case cases[] = {
        {"a caption clip the sub-clip lacks",
         [](json& j) { j["level"]["cueTable"]["a1"][0]["caption"] = "txt9"; },
         "caption txt9, which the sub-clip lacks"},
        {"a caption clip without a frame for one language",
         [](json& j) { j["symbols"]["L10_help_caption"]["captions"].erase("chineseT"); },
         "caption txt1, which has no frame for chineseT"},
        {"a caption clip without frames for two languages",
         [](json& j) {
             auto& c = j["symbols"]["L10_help_caption"]["captions"];
             c.erase("english");
             c.erase("hungarian");
         },
         "no frame for english hungarian"},
        {"a caption that is no caption clip at all",
         [](json& j) {
             j["symbols"]["L10_help_caption"] = json{{"frames", 1}};
         },
         "no frame for english arabic"},
    };
    for (auto& c : cases) {
        auto p = check(10, c.spoil);
        EXPECT_TRUE(mentions(p, c.says)) << c.why << ": " << (p.empty() ? "passed" : p.front());
    }
}

// The loader refuses such a file, so only the controller can show what the cue does without them: it
// locks all the same and leaves the caption as it stands.
TEST(Levels8To13, ACaptionCueWithoutItsClipOrLanguageFrameStillLocks) {
    struct Case {
        const char* why;
        const char* caption;
        const char* language;
    };
    for (Case c : {Case{"no frame for the language", "txt1", "klingon"},
                   Case{"no such caption clip", "txt9", "chineseT"}}) {
        SCOPED_TRACE(c.why);
        LevelRun run(10, [&](FakeShell& s) { s.language = c.language; });
        run.edit = [&](json& j) { j["level"]["cueTable"]["a1"][0]["caption"] = c.caption; };
        ASSERT_TRUE(run.load()) << run.error;
        run.handOver();
        auto sub = [&] { return run.scene("AnimUI") ? run.scene("AnimUI")->child("a1") : nullptr; };
        ASSERT_TRUE(run.until([&] { return sub() && sub()->currentFrame() == 11; }, 3000));
        run.level->enabletrue();
        run.frames(1); // the intro's label "a": the caption cue
        ASSERT_EQ(sub()->currentLabel(), "a");
        EXPECT_FALSE(run.game()->mouseChildren);
        ASSERT_TRUE(sub()->child("txt1"));
        EXPECT_EQ(sub()->child("txt1")->currentFrame(), 1);
        run.frames(1);
        EXPECT_EQ(sub()->currentFrame(), 13); // the intro plays on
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
