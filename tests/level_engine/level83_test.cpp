// Level 83 binds its outcomes' steps and cues at inner labels: a cue label on a sub-clip's first or last
// frame is covered by the outcome's own steps and plays nothing.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "level_engine/level_run.h"

namespace qv::level_engine::testing {
namespace {

// Moves the inner label "a" of one of level 83's sub-clips to another frame (0: its last).
std::function<void(nlohmann::json&)> moveCue(const std::string& sub, int frame) {
    return [sub, frame](nlohmann::json& j) {
        nlohmann::json& sym = j["symbols"]["L83_" + sub];
        int at = frame ? frame : sym["frames"].get<int>();
        for (auto& l : sym["labels"])
            if (l[0] == "a") l[1] = at;
    };
}

TEST(Level83, ACueLabelOnTheFirstOrLastFrameIsCoveredByTheOutcomesOwnSteps) {
    struct Case {
        const char* why;
        int frame; // -1: as shipped
        bool sounds;
    };
    for (Case c : {Case{"as shipped", -1, true}, Case{"on the first frame", 1, false},
                   Case{"on the last frame", 0, false}}) {
        SCOPED_TRACE(c.why);
        LevelRun run(83);
        if (c.frame >= 0) run.edit = moveCue("a2", c.frame);
        ASSERT_TRUE(run.start()) << run.error;
        ASSERT_TRUE(run.reachPlay());
        run.sounds();
        run.dragOnto(2, "hit2"); // the cactus: a2
        ASSERT_EQ(run.animLabel(), "a2");
        ASSERT_TRUE(run.until([&] { return run.shell->lifeCount == 1; }, 5000));
        EXPECT_EQ(contains(run.sounds(), "play ohnoboy1 0.8"), c.sounds);
    }
}

} // namespace
} // namespace qv::level_engine::testing
