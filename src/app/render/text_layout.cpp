#include "app/render/text_layout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace qv::app {

namespace {

struct Measure {
    const TextBlockRequest& req;
    int px;

    TTF_Font* font(Face f) const { return FontLibrary::instance().open(f, req.bold, px); }

    // Width of one run in one face; -1 when the face cannot be opened.
    int width(const TextRun& r, Face f) const {
        TTF_Font* ft = font(f);
        if (!ft) return -1;
        FontLibrary::prepare(ft, r.script, r.rtl());
        int w = 0, h = 0;
        if (TTF_SizeUTF8(ft, r.text.c_str(), &w, &h) != 0) return 0;
        return w;
    }

    // The face that draws one character of a run whose own face is `f`: the first face of the fallback
    // list that has the glyph (the Thai face has no colon, the Latin face no star), else `f` itself.
    Face faceOf(char32_t c, Face f) const {
        for (Face cand : fallbackFaces(f))
            if (TTF_Font* ft = font(cand); ft && TTF_GlyphIsProvided32(ft, c)) return cand;
        return f;
    }

    // The runs of a line in visual order, each with its face and width. A script's font may lack the
    // punctuation and symbols around its words; those characters come from the fallback faces.
    std::vector<LaidRun> runs(std::u32string_view line, bool rtl) const {
        std::vector<LaidRun> out;
        for (auto& r : visualRuns(line, rtl)) {
            Face f = faceFor(r.script, req.cjk);
            std::vector<LaidRun> pieces;
            for (char32_t c : decodeUtf8(r.text)) {
                // A combining mark or joiner stays in its base character's run, so that it is shaped
                // onto it.
                Face want =
                    scriptOf(c) == Script::Mark && !pieces.empty() ? pieces.back().face : faceOf(c, f);
                if (pieces.empty() || pieces.back().face != want)
                    pieces.push_back(
                        LaidRun{TextRun{{}, want == f ? r.script : Script::Latin, r.level}, want, 0});
                appendUtf8(pieces.back().run.text, c);
            }
            if (r.rtl()) std::reverse(pieces.begin(), pieces.end());
            for (auto& p : pieces) {
                p.width = width(p.run, p.face);
                if (p.width >= 0) out.push_back(std::move(p));
            }
        }
        return out;
    }

    int line(std::u32string_view s, bool rtl) const {
        int w = 0;
        for (auto& r : runs(s, rtl))
            w += r.width;
        return w;
    }
};

std::vector<std::u32string> paragraphsOf(const std::u32string& t) {
    std::vector<std::u32string> out(1);
    for (size_t i = 0; i < t.size(); ++i) {
        char32_t c = t[i];
        if (c == U'\r' && i + 1 < t.size() && t[i + 1] == U'\n') continue; // one break, not two
        if (c == U'\n' || c == U'\r' || c == 0x2028 || c == 0x2029) {
            out.emplace_back();
        } else {
            out.back().push_back(c == U'\t' ? U' ' : c);
        }
    }
    return out;
}

std::u32string_view trimRight(std::u32string_view s) {
    while (!s.empty() && (s.back() == U' ' || s.back() == U'\u3000'))
        s.remove_suffix(1);
    return s;
}

std::vector<std::u32string> wrap(const std::u32string& para, bool rtl, int boxW, const Measure& m) {
    if (boxW <= 0 || m.line(trimRight(para), rtl) <= boxW) return {para};
    std::vector<std::u32string> tokens(1);
    for (size_t i = 0; i < para.size(); ++i) {
        if (i > 0 && breakAllowedBetween(para[i - 1], para[i])) tokens.emplace_back();
        tokens.back().push_back(para[i]);
    }
    std::vector<std::u32string> lines;
    std::u32string cur;
    for (auto& tok : tokens) {
        std::u32string cand = cur + tok;
        if (cur.empty() || m.line(trimRight(cand), rtl) <= boxW) {
            cur = std::move(cand);
        } else {
            lines.emplace_back(trimRight(cur));
            cur = tok;
        }
    }
    lines.emplace_back(trimRight(cur));
    return lines;
}

TextLayout layoutAt(const TextBlockRequest& req, int px) {
    Measure m{req, px};
    TextLayout lay;
    lay.px = px;
    TTF_Font* base = m.font(Face::Latin);
    if (!base) return lay;
    for (auto& para : paragraphsOf(decodeUtf8(req.text))) {
        bool rtl = paragraphIsRtl(para);
        for (auto& text : wrap(para, rtl, req.boxW, m)) {
            LaidLine line;
            for (auto& lr : m.runs(trimRight(text), rtl)) {
                TTF_Font* ft = m.font(lr.face);
                line.ascent = std::max(line.ascent, TTF_FontAscent(ft));
                line.descent = std::max(line.descent, -TTF_FontDescent(ft));
                line.width += lr.width;
                line.runs.push_back(std::move(lr));
            }
            if (line.runs.empty()) { // an empty line still takes its height
                line.ascent = TTF_FontAscent(base);
                line.descent = -TTF_FontDescent(base);
            }
            lay.width = std::max(lay.width, line.width);
            lay.height += line.ascent + line.descent;
            lay.lines.push_back(std::move(line));
        }
    }
    return lay;
}

// Glyph boxes of neighbouring runs may overlap a little; keeping the stronger coverage of the two
// draws both, where a plain copy would cut the first one off.
void blitMaxAlpha(SDL_Surface* src, SDL_Surface* dst, int dx, int dy) {
    SDL_Surface* s = src->format->format == SDL_PIXELFORMAT_ARGB8888
                         ? src
                         : SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!s) return;
    SDL_LockSurface(s);
    SDL_LockSurface(dst);
    for (int y = 0; y < s->h; ++y) {
        int ty = dy + y;
        if (ty < 0 || ty >= dst->h) continue;
        auto* sp = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        auto* dp = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + ty * dst->pitch);
        for (int x = 0; x < s->w; ++x) {
            int tx = dx + x;
            if (tx < 0 || tx >= dst->w) continue;
            uint32_t a = std::max(sp[x] >> 24, dp[tx] >> 24);
            dp[tx] = (a << 24) | 0x00ffffffu;
        }
    }
    SDL_UnlockSurface(dst);
    SDL_UnlockSurface(s);
    if (s != src) SDL_FreeSurface(s);
}

} // namespace

TextLayout layoutText(const TextBlockRequest& req) {
    int px = std::max(1, req.px);
    const int minPx = std::max(6, px / 2);
    // A caption a little too wide for its box reads better a little smaller than broken in two.
    if (req.boxW > 0) {
        TextBlockRequest oneLine = req;
        oneLine.boxW = 0;
        for (int p = px; p >= std::max(minPx, px * 4 / 5); p = std::min(p - 1, p * 19 / 20)) {
            TextLayout lay = layoutAt(oneLine, p);
            if (lay.lines.empty() || lay.width > req.boxW) continue;
            if (req.boxH <= 0 || lay.lines.size() <= 1 || lay.height <= req.boxH) return lay;
        }
    }
    for (;;) {
        TextLayout lay = layoutAt(req, px);
        if (lay.lines.empty()) return lay;
        bool fitsW = req.boxW <= 0 || lay.width <= req.boxW;
        // One line may stand taller than its box: captions are authored tight, and a smaller font
        // would only make them harder to read. Wrapped lines must fit.
        bool fitsH = req.boxH <= 0 || lay.lines.size() <= 1 || lay.height <= req.boxH;
        if ((fitsW && fitsH) || px <= minPx) return lay;
        px = std::max(minPx, std::min(px - 1, px * 9 / 10));
    }
}

namespace {

// Characters that are shaped away rather than drawn: controls, joiners, direction marks.
bool drawsNoGlyph(char32_t c) {
    return c < 0x20 || (c >= 0x7f && c < 0xa0) || (c >= 0x200b && c <= 0x200f) ||
           (c >= 0x2028 && c <= 0x202e) || (c >= 0x2060 && c <= 0x2069) || c == 0xfeff;
}

} // namespace

std::u32string missingGlyphs(const std::string& text, bool bold, CjkVariant cjk) {
    TextBlockRequest req;
    req.text = text;
    req.bold = bold;
    req.cjk = cjk;
    std::u32string out;
    TextLayout lay = layoutAt(req, req.px);
    if (lay.lines.empty()) return decodeUtf8(text);
    for (auto& line : lay.lines)
        for (auto& r : line.runs) {
            TTF_Font* ft = FontLibrary::instance().open(r.face, bold, req.px);
            for (char32_t c : decodeUtf8(r.run.text))
                if (!drawsNoGlyph(c) && (!ft || !TTF_GlyphIsProvided32(ft, c)) && out.find(c) == out.npos)
                    out.push_back(c);
        }
    return out;
}

SDL_Surface* renderTextBlock(const TextBlockRequest& req, int* usedPx) {
    TextLayout lay = layoutText(req);
    if (usedPx) *usedPx = lay.px;
    if (lay.lines.empty() || lay.width <= 0 || lay.height <= 0) return nullptr;
    SDL_Surface* block =
        SDL_CreateRGBSurfaceWithFormat(0, lay.width, lay.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!block) return nullptr;
    SDL_FillRect(block, nullptr, 0x00ffffffu);
    const SDL_Color white{255, 255, 255, 255};
    int y = 0;
    for (auto& line : lay.lines) {
        int x = 0;
        if (req.align == rt::TextStyle::Align::Center)
            x = (lay.width - line.width) / 2;
        else if (req.align == rt::TextStyle::Align::Right)
            x = lay.width - line.width;
        for (auto& r : line.runs) {
            TTF_Font* ft = FontLibrary::instance().open(r.face, req.bold, lay.px);
            if (ft) {
                FontLibrary::prepare(ft, r.run.script, r.run.rtl());
                if (SDL_Surface* s = TTF_RenderUTF8_Blended(ft, r.run.text.c_str(), white)) {
                    blitMaxAlpha(s, block, x, y + line.ascent - TTF_FontAscent(ft));
                    SDL_FreeSurface(s);
                }
            }
            x += r.width;
        }
        y += line.ascent + line.descent;
    }
    return block;
}

} // namespace qv::app
