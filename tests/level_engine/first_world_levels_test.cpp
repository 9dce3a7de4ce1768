// The shipped first-world levels beside level 1: each file passes the loader's check, each level's input
// row does what it says at every hook (also where play cannot tell two rows apart: a drop's entry hook
// meets the drop's own lock, and the play from frame 2 skips a first-frame script), the booster, and a
// drag held through the time-out.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "level_engine/level_file_check.h"
#include "level_engine/level_run.h"

namespace qv::level_engine::testing {
namespace {

// Each level's row, in this order: AnimUI_fun1, AnimUI_fun2, AnimUI_fun3, AnimUI_fun4, a2_fun1, a3_fun1,
// a4_fun1, a5_fun1, Fail_start, Stillo_fun2, yes_StilloFun. N nothing, U unlocks, L locks, K unlocks and
// keeps the drag, T locks then unlocks.
struct Row {
    int level;
    const char* hooks;
};
const Row kRows[] = {
    {2, "UUUNUUNLULN"}, {3, "UUNNNNNLNLN"}, {4, "NNNNNNNLNLN"},
    {5, "UUUUUUUKUTN"}, {6, "UUUUUUUKUTL"}, {7, "NUUUUUULNLN"},
};
const Hook kHookOrder[] = {Hook::AnimUI_fun1, Hook::AnimUI_fun2, Hook::AnimUI_fun3,  Hook::AnimUI_fun4,
                           Hook::a2_fun1,     Hook::a3_fun1,     Hook::a4_fun1,      Hook::a5_fun1,
                           Hook::Fail_start,  Hook::Stillo_fun2, Hook::yes_StilloFun};

// Input after a hook that ran with input `before`.
bool expectedAfter(char call, bool before) {
    switch (call) {
    case 'N':
        return before;
    case 'L':
        return false;
    default: // U, K, and T, whose unlock follows its lock at once
        return true;
    }
}

void PrintTo(const Row& r, std::ostream* os) {
    *os << "level " << r.level;
}

class FirstWorld : public ::testing::TestWithParam<Row> {};

TEST_P(FirstWorld, TheFilePassesTheLoadersCheck) {
    LevelRun run(GetParam().level);
    ASSERT_TRUE(run.load()) << run.error;
    std::vector<std::string> problems = checkLevelFile(*run.package, *run.levelDomain, GetParam().level);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

// Runs one hook the way the game reaches it, with input set to `before` just ahead of it.
bool afterHook(LevelRun& run, Hook h, bool before) {
    LevelController& l = *run.level;
    rt::ClipRef a = run.scene("AnimUI");
    auto set = [&] { before ? l.enabletrue() : l.enablefalse(); };
    auto outcome = [&](int frame) {
        a->gotoAndStop(1);
        a->gotoAndStop(frame);
        return a->child("a" + std::to_string(frame));
    };
    switch (h) {
    case Hook::AnimUI_fun1:
        a->gotoAndStop(2);
        set();
        a->gotoAndStop(1);
        break;
    case Hook::AnimUI_fun2:
    case Hook::AnimUI_fun3:
    case Hook::AnimUI_fun4:
        a->gotoAndStop(1);
        set();
        a->gotoAndStop(static_cast<int>(h) - static_cast<int>(Hook::AnimUI_fun1) + 1);
        break;
    case Hook::a2_fun1:
    case Hook::a3_fun1:
    case Hook::a4_fun1:
    case Hook::a5_fun1: {
        rt::ClipRef sub = outcome(static_cast<int>(h) - static_cast<int>(Hook::a2_fun1) + 2);
        sub->gotoAndStop(3);
        set();
        sub->gotoAndStop(1); // the first-frame script that a drop's play from frame 2 passes by
        break;
    }
    case Hook::Fail_start: {
        rt::ClipRef lose = l.Failmsg->child("loseMc");
        lose->gotoAndStop(2);
        set();
        lose->gotoAndStop(1);
        break;
    }
    case Hook::Stillo_fun2:
        run.panel()->gotoAndStop(1);
        set();
        run.panel()->gotoAndStop("a2");
        break;
    case Hook::yes_StilloFun:
        a->gotoAndStop(1);
        set();
        l.yes_StilloFun();
        break;
    default:
        break;
    }
    return run.game()->mouseChildren;
}

TEST_P(FirstWorld, EveryHookMakesTheInputCallOfTheLevelsRow) {
    const Row& row = GetParam();
    LevelRun run(row.level);
    ASSERT_TRUE(run.start()) << run.error;
    ASSERT_TRUE(run.reachPlay(20000));
    for (size_t i = 0; i < std::size(kHookOrder); ++i)
        for (bool before : {false, true})
            EXPECT_EQ(afterHook(run, kHookOrder[i], before), expectedAfter(row.hooks[i], before))
                << "level " << row.level << " hook " << i << " from input " << (before ? "on" : "off");
}

TEST_P(FirstWorld, TheBoosterTakesSlotThreeThenTwoAndCutsTheirReactionsShort) {
    LevelRun run(GetParam().level);
    ASSERT_TRUE(run.start()) << run.error;
    ASSERT_TRUE(run.reachPlay(20000));
    rt::ClipRef a = run.scene("AnimUI");
    for (int slot : {3, 2}) {
        a->gotoAndStop(slot == 3 ? 2 : 3); // the reaction of the object the booster takes is showing
        run.level->ReduceInv();
        EXPECT_EQ(a->currentFrame(), 1) << slot;
        EXPECT_EQ(a->child("a1")->currentLabel(), "a3") << slot;
        EXPECT_EQ(run.hud("Boost_btn")->alpha(), slot == 3 ? 1 : 0.5) << slot;
        run.ms(600);
        EXPECT_EQ(run.object(slot)->y(), 300) << slot;
        EXPECT_EQ(run.level->inventaryitemcount, slot - 1);
    }
    EXPECT_EQ(run.object(1)->y(), 0);
    run.sounds();
    run.level->ReduceInv();
    EXPECT_EQ(run.level->inventaryitemcount, 1);
    EXPECT_FALSE(contains(run.sounds(), "play Booster 0.8"));
}

// Where the time-out keeps the drag, an object still held when its heart breaks goes home first, without
// an outcome, and the rebuilt bar keeps the slot's own home rather than the pointer's place.
TEST(FirstWorldTimeOut, AnObjectHeldThroughTheHeartBreakGoesHome) {
    for (int level : {5, 6}) {
        LevelRun run(level);
        ASSERT_TRUE(run.start()) << run.error;
        ASSERT_TRUE(run.reachPlay(20000));
        rt::ClipRef obj = run.object(2);
        double homeX = obj->x(), homeY = obj->y();
        run.drag(obj, {400, 300}, false);
        run.level->Break_fun(); // the countdown's end
        run.frames(3);
        EXPECT_TRUE(run.level->clicked) << level;
        ASSERT_TRUE(run.until([&] { return run.shell->lifeCount == 1; }, 5000)) << level;
        EXPECT_FALSE(run.level->clicked) << level;
        EXPECT_EQ(obj->x(), homeX) << level;
        EXPECT_EQ(obj->y(), homeY) << level;
        EXPECT_EQ(run.level->posXarray[2], homeX) << level;
        EXPECT_EQ(run.level->posYarray[2], homeY) << level;
        run.pointer.up(640, 360); // over her: nothing is held any more
        EXPECT_EQ(run.animLabel(), "a5") << level;
        EXPECT_TRUE(obj->visible()) << level;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, FirstWorld, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

} // namespace
} // namespace qv::level_engine::testing
