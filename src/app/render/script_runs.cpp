/*
 * Prepares caption text for drawing and wrapping. Text is decoded to code points, and scriptOf
 * gives each one a class on which the direction, font and line break decisions rest. For drawing,
 * visualRuns gives every character of a line a level and a font, cuts the line where either
 * changes, and reorders the pieces for the screen. It needs the paragraph's direction from its
 * caller; paragraphIsRtl finds one from the text. Nothing is kept between calls.
 */
#include "app/render/script_runs.h"

#include <algorithm>

namespace qv::app {

// After a bad sequence only one byte is skipped, so decoding picks up again at the next valid lead
// byte. A text cut off after the first two bytes of a three-byte character ends in two U+FFFD, one
// for each byte.
std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The leading bits give the sequence length; 0 marks a byte that cannot start a character,
        // such as a stray continuation byte.
        int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1f) : len == 3 ? (c & 0x0f) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xc0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3f);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        // kMin is indexed by length: the bytes C0 80 decode to 0, below the 0x80 that two bytes
        // must reach, and are refused.
        if (!ok || cp < kMin[len] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

// Expects a valid code point, as decodeUtf8 yields, and does not check it. U+20AC takes the
// three-byte branch and becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xc0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xe0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
    } else {
        out.push_back(static_cast<char>(0xf0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3f)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
    }
}

namespace {

bool in(char32_t c, char32_t lo, char32_t hi) {
    return c >= lo && c <= hi;
}

bool isLetterLike(char32_t c) {
    if (in(c, 'A', 'Z') || in(c, 'a', 'z')) return true;
    if (in(c, 0xc0, 0x24f) && c != 0xd7 && c != 0xf7) return true; // Latin-1 letters, Latin Extended
    return in(c, 0x250, 0x2af) || in(c, 0x370, 0x3ff) || in(c, 0x400, 0x52f) || in(c, 0x1e00, 0x1fff) ||
           in(c, 0x2c60, 0x2c7f) || in(c, 0xa720, 0xa7ff);
}

} // namespace

// The order of the tests matters, because ranges overlap and the first match wins. Arabic digits
// lie inside the Arabic block, and the joiners from U+200B lie inside the wide symbol range near
// the end, so both must be picked out earlier.
Script scriptOf(char32_t c) {
    if (in(c, '0', '9')) return Script::Digit;
    if (in(c, 0x300, 0x36f) || in(c, 0x200b, 0x200f) || in(c, 0xfe00, 0xfe0f) || c == 0x20e3)
        return Script::Mark;
    if (in(c, 0x660, 0x669) || in(c, 0x6f0, 0x6f9)) return Script::ArabicDigit;
    if (in(c, 0x600, 0x6ff) || in(c, 0x750, 0x77f) || in(c, 0x8a0, 0x8ff) || in(c, 0xfb50, 0xfdff) ||
        in(c, 0xfe70, 0xfeff))
        return Script::Arabic; // the Arabic comma and question mark too: they flow with the words
    if (in(c, 0x900, 0x97f) || in(c, 0xa8e0, 0xa8ff)) return Script::Devanagari;
    if (in(c, 0xe00, 0xe7f)) return Script::Thai;
    if (in(c, 0x1100, 0x11ff) || in(c, 0x2e80, 0x2fff) || in(c, 0x3000, 0x9fff) || in(c, 0xa960, 0xa97f) ||
        in(c, 0xac00, 0xd7ff) || in(c, 0xf900, 0xfaff) || in(c, 0xfe30, 0xfe4f) || in(c, 0xff00, 0xffef) ||
        in(c, 0x20000, 0x3ffff))
        return Script::Cjk;
    if (isLetterLike(c)) return Script::Latin;
    if (c < 0x80 || in(c, 0x80, 0xbf) || c == 0xd7 || c == 0xf7 || in(c, 0x2000, 0x2bff) || c == 0xfffd)
        return Script::Neutral;
    return Script::Latin; // a letter of some other script: the Latin font or its fallback draws it
}

// The first kana or Hangul character settles it, whatever the language. Han characters alone
// settle nothing, so 東京 under "korean" gives KR, while 東京は gives JP.
CjkVariant cjkVariantFor(std::u32string_view text, std::string_view language) {
    for (char32_t c : text) {
        if (in(c, 0x3040, 0x30ff) || in(c, 0x31f0, 0x31ff) || in(c, 0xff66, 0xff9f)) return CjkVariant::JP;
        if (in(c, 0xac00, 0xd7af) || in(c, 0x1100, 0x11ff) || in(c, 0x3130, 0x318f)) return CjkVariant::KR;
    }
    if (language == "japanese") return CjkVariant::JP;
    if (language == "korean") return CjkVariant::KR;
    if (language == "chineseT") return CjkVariant::TC;
    return CjkVariant::SC;
}

namespace {

enum class Dir : uint8_t { L, R, Number, Neutral };

Dir dirOf(Script s) {
    switch (s) {
    case Script::Arabic:
        return Dir::R;
    case Script::Digit:
    case Script::ArabicDigit:
        return Dir::Number;
    case Script::Neutral:
    case Script::Mark:
        return Dir::Neutral;
    default:
        return Dir::L;
    }
}

// ASCII digits share the Latin font, so "A4" in a left-to-right line stays one run. Callers pass
// no Neutral or Mark, which would come back unchanged.
Script fontScript(Script s) {
    if (s == Script::Digit) return Script::Latin;
    if (s == Script::ArabicDigit) return Script::Arabic;
    return s;
}

} // namespace

// Numbers and neutrals are passed over, so a line that starts with "12" and goes on in Arabic is
// right to left. A line with no strong character is left to right.
bool paragraphIsRtl(std::u32string_view line) {
    for (char32_t c : line) {
        Dir d = dirOf(scriptOf(c));
        if (d == Dir::R) return true;
        if (d == Dir::L) return false;
    }
    return false;
}

// Levels are 0 for left-to-right text in a left-to-right paragraph, 1 for right-to-left text, and
// 2 for left-to-right text or numbers set inside right-to-left surroundings. Strong characters and
// numbers get theirs first, since the neutrals are then settled from their neighbours.
std::vector<TextRun> visualRuns(std::u32string_view line, bool rtlParagraph) {
    const size_t n = line.size();
    std::vector<TextRun> runs;
    if (n == 0) return runs;
    const int para = rtlParagraph ? 1 : 0;

    // Marks belong to the character before them; a mark with nothing before it is a neutral.
    std::vector<Script> cls(n);
    for (size_t i = 0; i < n; ++i) {
        Script s = scriptOf(line[i]);
        // The previous entry is already resolved, so several marks in a row all take the class of
        // their base character, and no Mark is left in cls after this loop.
        if (s == Script::Mark) s = i > 0 ? cls[i - 1] : Script::Neutral;
        cls[i] = s;
    }

    std::vector<int> level(n, para);
    std::vector<Script> font(n, Script::Latin);
    Dir lastStrong = rtlParagraph ? Dir::R : Dir::L;
    for (size_t i = 0; i < n; ++i) {
        Dir d = dirOf(cls[i]);
        if (d == Dir::R) {
            level[i] = 1;
            lastStrong = Dir::R;
        } else if (d == Dir::L) {
            // Left-to-right text must have an even level, and in a right-to-left paragraph the
            // next even one above the paragraph's 1 is 2.
            level[i] = rtlParagraph ? 2 : 0;
            lastStrong = Dir::L;
        } else if (d == Dir::Number) {
            // A number after left-to-right text is part of it; anywhere else it is a left-to-right
            // island one level up.
            level[i] = (!rtlParagraph && lastStrong == Dir::L) ? 0 : 2;
        }
        // Neutrals keep the paragraph level and the Latin font as placeholders until the next
        // pass.
        if (d != Dir::Neutral) font[i] = fontScript(cls[i]);
    }

    // Neutrals take the direction of their surroundings when both sides agree (numbers count as
    // right to left here), else the paragraph's.
    auto sideDir = [&](size_t i) {
        Dir d = dirOf(cls[i]);
        if (d == Dir::Number) return Dir::R;
        return d;
    };
    for (size_t i = 0; i < n;) {
        if (dirOf(cls[i]) != Dir::Neutral) {
            ++i;
            continue;
        }
        // The whole stretch of neutrals, i up to but not including j, is settled at once, so its
        // characters cannot end up in different runs.
        size_t j = i;
        while (j < n && dirOf(cls[j]) == Dir::Neutral)
            ++j;
        Dir paraDir = rtlParagraph ? Dir::R : Dir::L;
        // The edges of the line count as the paragraph's direction. In a left-to-right line, a
        // comma and space between an English and an Arabic word have sides that disagree, so they
        // get level 0 and stay with the English.
        Dir before = i > 0 ? sideDir(i - 1) : paraDir;
        Dir after = j < n ? sideDir(j) : paraDir;
        Dir d = before == after ? before : paraDir;
        int lv = d == Dir::R ? 1 : (rtlParagraph ? 2 : 0);
        // The font of the neighbour on the same level keeps the run whole.
        Script f = Script::Latin;
        if (i > 0 && level[i - 1] == lv)
            f = font[i - 1];
        else if (j < n && level[j] == lv)
            f = font[j];
        else if (i > 0)
            f = font[i - 1];
        else if (j < n)
            f = font[j];
        for (size_t k = i; k < j; ++k) {
            level[k] = lv;
            font[k] = f;
        }
        i = j;
    }

    // Characters are appended in logical order and stay so inside a run. Only whole runs move
    // below; the odd or even level tells the drawing code which way the text goes.
    for (size_t i = 0; i < n; ++i) {
        if (runs.empty() || runs.back().level != level[i] || runs.back().script != font[i])
            runs.push_back(TextRun{{}, font[i], level[i]});
        appendUtf8(runs.back().text, line[i]);
    }

    // From the highest level down to the lowest odd one, reverse every stretch at that level or above.
    int maxLevel = 0;
    for (auto& r : runs)
        maxLevel = std::max(maxLevel, r.level);
    // Take a right-to-left line of Arabic, Latin and CJK runs, with levels 1, 2, 2. Pass 2 swaps
    // the last two, giving Arabic, CJK, Latin; pass 1 reverses all three, giving Latin, CJK,
    // Arabic. The left-to-right pair is turned twice and so keeps its reading order. Level 0 runs
    // are never part of a reversed stretch.
    for (int lv = maxLevel; lv >= 1; --lv) {
        for (size_t i = 0; i < runs.size();) {
            if (runs[i].level < lv) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < runs.size() && runs[j].level >= lv)
                ++j;
            std::reverse(runs.begin() + static_cast<long>(i), runs.begin() + static_cast<long>(j));
            i = j;
        }
    }
    return runs;
}

namespace {

// Closing punctuation, small kana and repeat or length marks may not start a line.
bool noBreakBefore(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"、。，．！？：；」』）〕］｝〉》ー々ゝゞぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
    return kClosing.find(c) != std::u32string_view::npos;
}

// An opening bracket may not end a line.
bool noBreakAfter(char32_t c) {
    static constexpr std::u32string_view kOpening = U"「『（〔［｛〈《";
    return kOpening.find(c) != std::u32string_view::npos;
}

} // namespace

bool breakAllowedBetween(char32_t a, char32_t b) {
    // In a row of spaces only the place after the last one is a break, so the next line does not
    // start with a space.
    if (a == U' ' || a == U'\u3000') return b != U' ' && b != U'\u3000';
    Script sa = scriptOf(a), sb = scriptOf(b);
    bool cjkA = sa == Script::Cjk, cjkB = sb == Script::Cjk;
    // Without a CJK character on either side, only a space allows a break, so Latin, Arabic,
    // Devanagari and Thai words are not split here.
    if (!cjkA && !cjkB) return false;
    if (noBreakBefore(b) || noBreakAfter(a)) return false;
    if (cjkA && cjkB) return true;
    // Between CJK and a Latin word or number, but not before or after punctuation.
    Script other = cjkA ? sb : sa;
    // A break may fall between 第 and 3, but not between 第 and an ASCII bracket, which is Neutral.
    return other == Script::Latin || other == Script::Digit;
}

} // namespace qv::app
