#pragma once
// The fonts that draw the captions: one face per script class, found by the paths Debian's font
// packages install to, then by fontconfig, then by falling back to the Latin face. A missing font is
// never fatal: the renderer draws a box where the text would be.

#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/render/script_runs.h"

typedef struct _TTF_Font TTF_Font;

namespace qv::app {

// Symbols and Symbols2 are fallbacks only: the faces that draw what no script face has (stars,
// arrows, dingbats).
enum class Face : uint8_t { Latin, Arabic, Devanagari, Thai, CjkSC, CjkTC, CjkJP, CjkKR, Symbols, Symbols2 };
inline constexpr int kFaceCount = 10;

Face faceFor(Script s, CjkVariant v);

// The faces that may draw a character the run's own face lacks, in the order they are tried: the
// run's face first, then Latin, the symbol faces, and the other scripts' faces.
std::vector<Face> fallbackFaces(Face runFace);

struct FontFile {
    std::string path;
    long index = 0;        // face index inside a collection (.ttc)
    bool boldFile = false; // the file itself is the bold weight
};

// The known places of a face's font, best first (Debian's paths, then other common layouts).
std::vector<FontFile> knownFontFiles(Face f, bool bold);

class FontLibrary {
  public:
    // The one library of the program; starts SDL_ttf on first use.
    static FontLibrary& instance();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool ready() const { return ready_; }
    // The file that draws a face, after every fallback; nullopt when no font can be found at all.
    std::optional<FontFile> file(Face f, bool bold);
    // An open font at `px` pixels, shaped for `script` in the given direction; null without fonts.
    // The pointer stays valid until more than a few dozen other sizes were opened.
    TTF_Font* open(Face f, bool bold, int px);
    // Sets the shaping script and direction of an open font before measuring or drawing a run.
    static void prepare(TTF_Font* font, Script script, bool rtl);

  private:
    FontLibrary();
    std::optional<FontFile> resolve(Face f, bool bold);

    bool ready_ = false;
    std::array<std::optional<std::optional<FontFile>>, kFaceCount * 2> resolved_;
    using Key = std::tuple<int, bool, int>; // face, bold, px
    struct Open {
        TTF_Font* font;
        std::list<Key>::iterator lru;
    };
    std::map<Key, Open> open_;
    std::list<Key> lru_; // most recent first
};

} // namespace qv::app
