#pragma once
// Lays out and draws a block of text: paragraphs at line breaks, words wrapped into the box, each line
// split into script runs with their own fonts and put in visual order, the font made smaller when the
// words do not fit. The block is drawn in white; the renderer tints it with the text colour.

#include <string>
#include <vector>

#include "app/render/font_library.h"
#include "app/render/script_runs.h"
#include "runtime/display/timeline_def.h"

struct SDL_Surface;

namespace qv::app {

struct TextBlockRequest {
    std::string text;
    int px = 20; // the font size in output pixels
    bool bold = false;
    rt::TextStyle::Align align = rt::TextStyle::Align::Center;
    int boxW = 0, boxH = 0; // output pixels; 0 means no limit
    CjkVariant cjk = CjkVariant::SC;
};

struct LaidRun {
    TextRun run;
    Face face;
    int width = 0;
};

struct LaidLine {
    std::vector<LaidRun> runs; // visual order
    int width = 0, ascent = 0, descent = 0;
};

struct TextLayout {
    std::vector<LaidLine> lines;
    int px = 0; // the size the text got after shrinking to fit
    int width = 0, height = 0;
};

// The layout of a request; no lines when there is no font at all.
TextLayout layoutText(const TextBlockRequest& req);

// The characters of `text` that no loaded font can draw (each once, in order of appearance); all of
// them when there is no font at all.
std::u32string missingGlyphs(const std::string& text, bool bold = false, CjkVariant cjk = CjkVariant::SC);

// The drawn block (ARGB8888, white with coverage in alpha); null when there is nothing to draw or no
// font. The caller frees the surface.
SDL_Surface* renderTextBlock(const TextBlockRequest& req, int* usedPx = nullptr);

} // namespace qv::app
