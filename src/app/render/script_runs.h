#pragma once
// Splits a line of text into runs that one font can draw in one direction, and puts the runs in the
// order they appear on screen. The captions mix scripts (a Latin digit inside an Arabic sentence, an
// English name inside a Japanese one), and no single font covers all of them.
//
// The direction rules are a small subset of the Unicode bidirectional algorithm: one paragraph level
// taken from the first strong character, Arabic as right-to-left, numbers as left-to-right sequences,
// neutrals taking the direction of their neighbours, and the reordering of runs by level. That is all
// the game's languages need.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv::app {

// The script classes that decide the font.
enum class Script : uint8_t {
    Latin,  // Latin, Greek, Cyrillic and anything not listed below
    Arabic, // right to left
    Devanagari,
    Thai,
    Cjk,   // Han, kana, Hangul and their punctuation
    Digit, // ASCII digits: a left-to-right number in any context
    ArabicDigit,
    Neutral, // spaces, punctuation, symbols: take a neighbour's run
    Mark,    // combining marks and joiners: stay with the character before
};

// Which face of the CJK font family draws Han characters: the glyph shapes differ by region.
enum class CjkVariant : uint8_t { SC, TC, JP, KR };

struct TextRun {
    std::string text; // UTF-8, in logical order
    Script script;    // the script whose font draws the run (never Neutral or Mark)
    int level;        // bidi level: odd draws right to left
    bool rtl() const { return (level & 1) != 0; }
};

// Decodes UTF-8; an invalid byte becomes U+FFFD so that broken text still draws.
std::u32string decodeUtf8(std::string_view s);
void appendUtf8(std::string& out, char32_t cp);

Script scriptOf(char32_t cp);

// The CJK face for a text: kana means Japanese, Hangul Korean; otherwise the language key decides
// ("japanese", "korean", "chineseT"), and simplified Chinese is the default.
CjkVariant cjkVariantFor(std::u32string_view text, std::string_view language);

// True when the first strong character is right to left.
bool paragraphIsRtl(std::u32string_view line);

// The runs of one line (no line breaks inside) in visual order, left to right on screen.
// `rtlParagraph` is the direction of the paragraph the line belongs to.
std::vector<TextRun> visualRuns(std::u32string_view line, bool rtlParagraph);

// True when a line may break between a and b (after a space, or between two CJK characters).
bool breakAllowedBetween(char32_t a, char32_t b);

} // namespace qv::app
