// Wrapping and shrinking of captions into their boxes.

#include "app/render/text_layout.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qv::app {
namespace {

bool haveFace(Face f) {
    for (auto& ff : knownFontFiles(f, false))
        if (std::filesystem::exists(ff.path)) return true;
    return false;
}

class TextLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!haveFace(Face::Latin)) GTEST_SKIP() << "no Latin font installed";
    }
    static TextBlockRequest req(const char* text, int px, int boxW, int boxH) {
        TextBlockRequest r;
        r.text = text;
        r.px = px;
        r.boxW = boxW;
        r.boxH = boxH;
        return r;
    }
};

TEST_F(TextLayoutTest, ShortTextStaysOnOneLineAtItsSize) {
    TextLayout lay = layoutText(req("Play", 30, 400, 60));
    ASSERT_EQ(lay.lines.size(), 1u);
    EXPECT_EQ(lay.px, 30);
    EXPECT_LE(lay.width, 400);
}

TEST_F(TextLayoutTest, LongTextWrapsAtSpacesInsideTheBox) {
    TextLayout lay = layoutText(req("Drop the right object on the character to save the day", 24, 300, 400));
    EXPECT_GT(lay.lines.size(), 1u);
    EXPECT_EQ(lay.px, 24);
    for (auto& l : lay.lines)
        EXPECT_LE(l.width, 300);
}

TEST_F(TextLayoutTest, LineBreaksInTheTextStartNewLines) {
    EXPECT_EQ(layoutText(req("one\rtwo\r\nthree\nfour", 20, 0, 0)).lines.size(), 4u);
    EXPECT_EQ(layoutText(req("one\n\nthree", 20, 0, 0)).lines.size(), 3u);
}

TEST_F(TextLayoutTest, WhatCannotWrapIsMadeSmaller) {
    // One word wider than its box, and wrapped lines taller than theirs.
    TextLayout word = layoutText(req("Extraordinarily", 40, 150, 60));
    EXPECT_LT(word.px, 40);
    EXPECT_GE(word.px, 20); // never below half the size
    TextLayout tall = layoutText(req("one two three four five six seven eight", 30, 200, 80));
    EXPECT_LT(tall.px, 30);
    // A single line may stand taller than a tight box: it keeps its size.
    EXPECT_EQ(layoutText(req("Tight", 30, 400, 20)).px, 30);
}

TEST_F(TextLayoutTest, CjkWrapsBetweenCharacters) {
    if (!haveFace(Face::CjkSC)) GTEST_SKIP() << "no CJK font installed";
    TextLayout lay = layoutText(req("把正确的物品拖到角色身上来拯救他", 24, 200, 400));
    EXPECT_GT(lay.lines.size(), 1u);
    EXPECT_EQ(lay.px, 24);
    for (auto& l : lay.lines)
        EXPECT_LE(l.width, 200);
}

TEST_F(TextLayoutTest, PunctuationAScriptFontLacksComesFromTheLatinFace) {
    if (!haveFace(Face::Thai)) GTEST_SKIP() << "no Thai font installed";
    TextLayout lay = layoutText(req("ไทย: เริ่มเกม", 24, 0, 0));
    ASSERT_EQ(lay.lines.size(), 1u);
    std::string latin;
    for (auto& r : lay.lines[0].runs)
        if (r.face == Face::Latin) latin += r.run.text;
    EXPECT_EQ(latin, ":"); // the Thai face has no colon; without this it would draw a missing-glyph box
}

TEST_F(TextLayoutTest, EmptyTextDrawsNothing) {
    EXPECT_EQ(renderTextBlock(req("", 20, 100, 30)), nullptr);
}

} // namespace
} // namespace qv::app
