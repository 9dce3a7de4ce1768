// Runs of one font and one direction, in the order they stand on screen.

#include "app/render/script_runs.h"

#include <gtest/gtest.h>

namespace qv::app {
namespace {

std::string describe(const std::vector<TextRun>& runs) {
    std::string out;
    for (auto& r : runs) {
        if (!out.empty()) out += " | ";
        out += r.text + "@" + std::to_string(r.level);
    }
    return out;
}

TEST(ScriptRuns, RunsInVisualOrder) {
    struct Case {
        const char* text;
        const char* want;
    } cases[] = {
        {"Hello world", "Hello world@0"},
        {"مرحبا بك", "مرحبا بك@1"},
        // A number inside right-to-left text still reads left to right, at the end on the left.
        {"العدد 12", "12@2 | العدد @1"},
        {"نقاط ٣٤ اليوم", " اليوم@1 | ٣٤@2 | نقاط @1"},
        {"Go مرحبا now", "Go @0 | مرحبا@1 |  now@0"},
        {"مرحبا ABC", "ABC@2 | مرحبا @1"},
        // A leading sign goes with the paragraph, so it stands at the right end, before the number.
        {"+3 عملات", " عملات@1 | 3@2 | +@1"},
        {"ゲーム123", "ゲーム@0 | 123@0"},
        {"Level 12!", "Level 12!@0"},
        {"नमस्ते दुनिया", "नमस्ते दुनिया@0"},
        {"e\xcc\x81t\xc3\xa9", "e\xcc\x81t\xc3\xa9@0"}, // a combining accent stays with its letter
        {"!!", "!!@0"},
    };
    for (auto& c : cases) {
        auto line = decodeUtf8(c.text);
        EXPECT_EQ(describe(visualRuns(line, paragraphIsRtl(line))), c.want) << c.text;
    }
}

TEST(ScriptRuns, FontScriptOfRuns) {
    auto runs = visualRuns(decodeUtf8("Score: 12 नमस्ते ภาษาไทย 한국어"), false);
    std::vector<Script> got;
    for (auto& r : runs)
        got.push_back(r.script);
    EXPECT_EQ(got, (std::vector<Script>{Script::Latin, Script::Devanagari, Script::Thai, Script::Cjk}));
    // Arabic-Indic digits are drawn by the Arabic font, ASCII digits by the Latin one.
    auto ar = visualRuns(decodeUtf8("العدد ١٢ و 34"), true);
    ASSERT_EQ(ar.size(), 4u);
    EXPECT_EQ(ar[0].script, Script::Latin);
    EXPECT_EQ(ar[2].script, Script::Arabic);
    EXPECT_TRUE(ar[3].rtl());
}

TEST(ScriptRuns, BrokenUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(decodeUtf8("a\xff"
                         "b"),
              U"a\uFFFDb");
    EXPECT_EQ(decodeUtf8("\xc0\xaf"), U"\uFFFD\uFFFD");           // overlong
    EXPECT_EQ(decodeUtf8("\xed\xa0\x80"), U"\uFFFD\uFFFD\uFFFD"); // a surrogate
    EXPECT_EQ(decodeUtf8("\xe4\xb8"), U"\uFFFD\uFFFD");           // cut short
    EXPECT_EQ(decodeUtf8("\xf0\x9f\x98\x80"), U"\U0001F600");
    std::string back;
    for (char32_t c : decodeUtf8("ü开🙂"))
        appendUtf8(back, c);
    EXPECT_EQ(back, "ü开🙂");
}

TEST(ScriptRuns, CjkFaceFollowsTheTextThenTheLanguage) {
    EXPECT_EQ(cjkVariantFor(U"開始ゲーム", "english"), CjkVariant::JP);
    EXPECT_EQ(cjkVariantFor(U"게임", "english"), CjkVariant::KR);
    EXPECT_EQ(cjkVariantFor(U"开始", "chineses"), CjkVariant::SC);
    EXPECT_EQ(cjkVariantFor(U"開始", "chineseT"), CjkVariant::TC);
    EXPECT_EQ(cjkVariantFor(U"開始", "japanese"), CjkVariant::JP);
}

TEST(ScriptRuns, LineBreakOpportunities) {
    EXPECT_TRUE(breakAllowedBetween(U' ', U'w'));
    EXPECT_FALSE(breakAllowedBetween(U'a', U'b'));
    EXPECT_FALSE(breakAllowedBetween(U' ', U' '));
    EXPECT_TRUE(breakAllowedBetween(U'游', U'戏'));
    EXPECT_FALSE(breakAllowedBetween(U'戏', U'。')); // closing punctuation stays on its line
    EXPECT_FALSE(breakAllowedBetween(U'「', U'游'));
    EXPECT_FALSE(breakAllowedBetween(U'ส', U'ว')); // Thai breaks only at spaces
}

} // namespace
} // namespace qv::app
