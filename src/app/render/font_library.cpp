/*
 * Finds a font file for each face and weight and keeps opened fonts for reuse. A script is mapped
 * to a face, file() looks up and remembers that face's path, and open() turns it into a font at a
 * pixel size. Lookup tries the known install paths first, then fontconfig, then the Latin face.
 * Opened fonts are shared, so prepare() has to set script and direction for the run about to be
 * shaped.
 */
#include "app/render/font_library.h"

#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>

namespace qv::app {

// The CJK variant matters only for Script::Cjk, with CjkSC as the default. Scripts without a case
// of their own use the Latin face.
Face faceFor(Script s, CjkVariant v) {
    switch (s) {
    case Script::Arabic:
    case Script::ArabicDigit:
        return Face::Arabic;
    case Script::Devanagari:
        return Face::Devanagari;
    case Script::Thai:
        return Face::Thai;
    case Script::Cjk:
        switch (v) {
        case CjkVariant::TC:
            return Face::CjkTC;
        case CjkVariant::JP:
            return Face::CjkJP;
        case CjkVariant::KR:
            return Face::CjkKR;
        default:
            return Face::CjkSC;
        }
    default:
        return Face::Latin;
    }
}

// The run's own face comes first and is not repeated. Arabic gives Arabic, Latin, Symbols,
// Symbols2, CjkSC, Devanagari, Thai; CjkTC gives eight entries, because CjkSC stays in as a
// further fallback.
std::vector<Face> fallbackFaces(Face runFace) {
    std::vector<Face> out{runFace};
    for (Face f : {Face::Latin, Face::Symbols, Face::Symbols2, Face::CjkSC, Face::Arabic, Face::Devanagari,
                   Face::Thai})
        if (f != runFace) out.push_back(f);
    return out;
}

namespace {

// Where distributions put the Noto and DejaVu families.
const char* const kTrueTypeDirs[] = {"/usr/share/fonts/truetype/noto/", "/usr/share/fonts/noto/",
                                     "/usr/share/fonts/google-noto/", "/usr/share/fonts/truetype/"};
const char* const kOpenTypeDirs[] = {"/usr/share/fonts/opentype/noto/", "/usr/share/fonts/noto-cjk/",
                                     "/usr/share/fonts/google-noto-cjk/", "/usr/share/fonts/opentype/"};

// The array reference fixes the size at four, so a directory list with another number of entries
// does not compile here.
void addNamed(std::vector<FontFile>& out, const char* const (&dirs)[4], const std::string& file, long index,
              bool boldFile) {
    for (const char* d : dirs)
        out.push_back(FontFile{std::string(d) + file, index, boldFile});
}

// The pairs of (regular, bold) file names of a face, best first.
std::vector<std::pair<std::string, std::string>> namesOf(Face f) {
    switch (f) {
    case Face::Latin:
        return {{"NotoSans-Regular.ttf", "NotoSans-Bold.ttf"}};
    case Face::Arabic:
        return {{"NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf"},
                {"NotoNaskhArabic-Regular.ttf", "NotoNaskhArabic-Bold.ttf"},
                {"NotoKufiArabic-Regular.ttf", "NotoKufiArabic-Bold.ttf"}};
    case Face::Devanagari:
        return {{"NotoSansDevanagari-Regular.ttf", "NotoSansDevanagari-Bold.ttf"},
                {"NotoSerifDevanagari-Regular.ttf", "NotoSerifDevanagari-Bold.ttf"}};
    case Face::Thai:
        return {{"NotoSansThai-Regular.ttf", "NotoSansThai-Bold.ttf"},
                {"NotoLoopedThai-Regular.ttf", "NotoLoopedThai-Bold.ttf"},
                {"NotoSerifThai-Regular.ttf", "NotoSerifThai-Bold.ttf"}};
    case Face::Symbols2:
        return {{"NotoSansSymbols2-Regular.ttf", ""}, // no bold weight: made bold by the renderer
                {"NotoSansSymbols-Regular.ttf", "NotoSansSymbols-Bold.ttf"}};
    // Symbols ends up here and relies on the DejaVu files that knownFontFiles adds; the CJK faces
    // never ask, as they are handled before namesOf is called.
    default:
        return {};
    }
}

// Face order inside Noto Sans CJK collections: JP, KR, SC, TC, HK.
long cjkIndex(Face f) {
    switch (f) {
    case Face::CjkJP:
        return 0;
    case Face::CjkKR:
        return 1;
    case Face::CjkTC:
        return 3;
    default:
        return 2;
    }
}

bool isCjk(Face f) {
    return f == Face::CjkSC || f == Face::CjkTC || f == Face::CjkJP || f == Face::CjkKR;
}

// fontconfig's language tags for the last resort.
const char* fcLang(Face f) {
    switch (f) {
    case Face::Arabic:
        return "ar";
    case Face::Devanagari:
        return "hi";
    case Face::Thai:
        return "th";
    case Face::CjkSC:
        return "zh-cn";
    case Face::CjkTC:
        return "zh-tw";
    case Face::CjkJP:
        return "ja";
    case Face::CjkKR:
        return "ko";
    default:
        return "en";
    }
}

bool exists(const std::string& p) {
    // The error_code overload reports a failure as false instead of throwing, so an unreadable
    // directory just counts as no font.
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

// Asks fontconfig for a face; the pattern is built from fixed strings only.
std::optional<FontFile> fcMatch(Face f, bool bold) {
    // The format prints the path and the face index on separate lines, which the parsing below
    // depends on. Error output is discarded, so a missing fc-match yields no newline and ends as
    // nullopt.
    std::string cmd = std::string("fc-match -f '%{file}\\n%{index}\\n' 'sans-serif:lang=") + fcLang(f) +
                      (bold ? ":weight=bold" : "") + "' 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return std::nullopt;
    char buf[1024];
    std::string out;
    while (size_t n = fread(buf, 1, sizeof buf, p))
        out.append(buf, n);
    pclose(p);
    size_t nl = out.find('\n');
    if (nl == std::string::npos) return std::nullopt;
    FontFile ff{out.substr(0, nl), 0, bold};
    ff.index = std::strtol(out.c_str() + nl + 1, nullptr, 10);
    if (!exists(ff.path)) return std::nullopt;
    return ff;
}

} // namespace

// The order of the result is the order of preference, and the files need not exist. For each name
// pair the bold file is listed in all four directories before the regular one. Bold Arabic gives 3
// pairs of 8 paths plus 2 DejaVu files, 26 in all; regular Arabic gives 13.
std::vector<FontFile> knownFontFiles(Face f, bool bold) {
    std::vector<FontFile> out;
    if (isCjk(f)) {
        long idx = cjkIndex(f);
        if (bold) addNamed(out, kOpenTypeDirs, "NotoSansCJK-Bold.ttc", idx, true);
        addNamed(out, kOpenTypeDirs, "NotoSansCJK-Regular.ttc", idx, false);
        // A single file without a collection, hence index 0; it is the last candidate for every
        // CJK face, in either weight.
        out.push_back(FontFile{"/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf", 0, false});
        return out;
    }
    for (auto& [regular, boldName] : namesOf(f)) {
        if (bold && !boldName.empty()) addNamed(out, kTrueTypeDirs, boldName, 0, true);
        addNamed(out, kTrueTypeDirs, regular, 0, false);
    }
    // DejaVu Sans covers Latin, Greek, Cyrillic, Arabic and many symbols.
    if (f == Face::Latin || f == Face::Arabic || f == Face::Symbols) {
        if (bold) out.push_back(FontFile{"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 0, true});
        out.push_back(FontFile{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0, false});
    }
    return out;
}

FontLibrary& FontLibrary::instance() {
    static FontLibrary lib;
    return lib;
}

FontLibrary::FontLibrary() {
    ready_ = TTF_Init() == 0;
    if (!ready_) SDL_Log("fonts: %s", TTF_GetError());
}

// Fonts have to be closed before TTF_Quit shuts the library down, and TTF_Quit is called only if
// TTF_Init succeeded.
FontLibrary::~FontLibrary() {
    for (auto& [key, o] : open_)
        TTF_CloseFont(o.font);
    open_.clear();
    if (ready_) TTF_Quit();
}

std::optional<FontFile> FontLibrary::resolve(Face f, bool bold) {
    for (auto& ff : knownFontFiles(f, bold))
        if (exists(ff.path)) return ff;
    // A fallback face that is not installed stays missing: standing in the Latin face for it would
    // only try the same font twice.
    if (f == Face::Symbols || f == Face::Symbols2) return std::nullopt;
    if (auto ff = fcMatch(f, bold)) return ff;
    // Going through file() lets the Latin answer be remembered in its own slot. The recursion is
    // one level deep, since Latin itself never takes this branch.
    if (f != Face::Latin) return file(Face::Latin, bold);
    return std::nullopt;
}

// Each face has two neighbouring slots, regular then bold, so face value 3 uses 6 and 7. A slot is
// an optional inside an optional: outer empty means not looked up yet, inner empty means looked up
// and not found. A failed search, which may start a process, is therefore not repeated.
std::optional<FontFile> FontLibrary::file(Face f, bool bold) {
    auto& slot = resolved_[static_cast<size_t>(f) * 2 + (bold ? 1 : 0)];
    if (!slot) slot = resolve(f, bold);
    return *slot;
}

// Returns a font owned by the library, or null. The caller must not close it, and a later open()
// may do so when it makes room, so the pointer should not be kept for long.
TTF_Font* FontLibrary::open(Face f, bool bold, int px) {
    if (!ready_ || px <= 0) return nullptr;
    Key key{static_cast<int>(f), bold, px};
    if (auto it = open_.find(key); it != open_.end()) {
        // Moves the entry to the front as most recently used. splice relinks the list node, so the
        // iterator stored in open_ stays valid.
        lru_.splice(lru_.begin(), lru_, it->second.lru);
        return it->second.font;
    }
    auto ff = file(f, bold);
    if (!ff) return nullptr;
    TTF_Font* font = TTF_OpenFontIndex(ff->path.c_str(), px, ff->index);
    if (!font) {
        SDL_Log("fonts: cannot open %s: %s", ff->path.c_str(), TTF_GetError());
        return nullptr;
    }
    // The renderer thickens the glyphs only when a regular file stands in for bold; doing so with
    // a real bold file would embolden it twice.
    if (bold && !ff->boldFile) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    constexpr size_t kMaxOpen = 48;
    // At 48 open fonts the least recently used one is closed before the new one is added. Each key
    // in lru_ has an entry in open_ and the other way round, so both must be changed together or
    // the lookup here would fail.
    while (open_.size() >= kMaxOpen) {
        auto old = open_.find(lru_.back());
        TTF_CloseFont(old->second.font);
        open_.erase(old);
        lru_.pop_back();
    }
    lru_.push_front(key);
    open_.emplace(key, Open{font, lru_.begin()});
    return font;
}

// Must be called for each run, because the settings stay on the shared font. An Arabic run leaves
// "Arab" and right-to-left behind, and a following ArabicDigit run uses the same face but needs
// the default tag and its own direction.
void FontLibrary::prepare(TTF_Font* font, Script script, bool rtl) {
    const char* tag = "Zzzz"; // let the shaper tell the script of Latin, Greek, Cyrillic and CJK runs
    switch (script) {
    case Script::Arabic:
        tag = "Arab";
        break;
    case Script::Devanagari:
        tag = "Deva";
        break;
    case Script::Thai:
        tag = "Thai";
        break;
    default:
        break;
    }
    TTF_SetFontScriptName(font, tag);
    TTF_SetFontDirection(font, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
}

} // namespace qv::app
