// Every text a content package can show, in every language: each character has a font that draws it,
// and each caption fits the box it is drawn in. Reads whatever packages content/ holds, so that a
// level or language added later is checked too.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/render/text_layout.h"
#include "state/languages.h"

namespace qv::app {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The renderer keeps this much room at each side of a caption's box.
constexpr int kGutter = 2;

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
};

// One text as it is drawn: where, how, in which language.
struct ShownText {
    std::string where; // package / symbol / language, for the failure message
    std::string text;
    std::string language;
    Box box;
    int size = 0;
    bool bold = false;
    rt::TextStyle::Align align = rt::TextStyle::Align::Center;
};

struct Package {
    std::string name;
    json j;
};

std::vector<Package> contentPackages() {
    std::vector<Package> out;
    fs::path dir = fs::path(QV_SOURCE_DIR) / "content";
    for (auto& e : fs::directory_iterator(dir)) {
        if (e.path().extension() != ".qpk") continue;
        std::ifstream in(e.path());
        std::stringstream ss;
        ss << in.rdbuf();
        out.push_back(Package{e.path().stem().string(), json::parse(ss.str())});
    }
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.name < b.name; });
    return out;
}

rt::TextStyle::Align alignOf(const json& t) {
    std::string a = t.value("align", "center");
    return a == "left"    ? rt::TextStyle::Align::Left
           : a == "right" ? rt::TextStyle::Align::Right
                          : rt::TextStyle::Align::Center;
}

ShownText styled(const json& t, std::string where, std::string text, std::string language) {
    ShownText s;
    s.where = std::move(where);
    s.text = std::move(text);
    s.language = std::move(language);
    s.box = Box{t.value("x", 0.0), t.value("y", 0.0), t.value("w", 0.0), t.value("h", 0.0)};
    s.size = static_cast<int>(std::lround(t.value("size", 0.0)));
    s.bold = t.value("bold", false);
    s.align = alignOf(t);
    return s;
}

// The texts of one symbol: its captions, or its field's first text.
std::vector<ShownText> textsOf(const std::string& pkg, const std::string& sym, const json& def) {
    std::vector<ShownText> out;
    if (!def.contains("text")) return out;
    const json& t = def["text"];
    if (def.contains("captions")) {
        for (auto& [lang, text] : def["captions"].items())
            out.push_back(styled(t, pkg + " / " + sym + " / " + lang, text.get<std::string>(), lang));
    } else if (t.value("field", false) && !t.value("value", std::string()).empty()) {
        out.push_back(styled(t, pkg + " / " + sym, t["value"].get<std::string>(), "english"));
    }
    return out;
}

// The names of a level's objects, each in the name tip's text field where the package has one.
std::vector<ShownText> objectNamesOf(const Package& p) {
    std::vector<ShownText> out;
    if (!p.j.contains("level") || !p.j["level"].contains("strInventoryObject")) return out;
    json tipText = json::object();
    for (auto& [name, def] : p.j["symbols"].items())
        for (auto& c : def.value("children", json::array()))
            if (c.value("name", "") == "txtObject" && p.j["symbols"].contains(c["symbol"].get<std::string>()))
                tipText = p.j["symbols"][c["symbol"].get<std::string>()].value("text", json::object());
    const json& tables = p.j["level"]["strInventoryObject"];
    for (size_t l = 0; l < tables.size(); ++l) {
        std::string lang(state::kLanguageKeys[std::min(l + 1, state::kLanguageKeys.size() - 1)]);
        for (size_t k = 0; k < tables[l].size(); ++k)
            if (tables[l][k].is_string())
                out.push_back(styled(tipText, p.name + " / object " + std::to_string(k) + " / " + lang,
                                     tables[l][k].get<std::string>(), lang));
    }
    return out;
}

std::vector<ShownText> everyText(const std::vector<Package>& pkgs) {
    std::vector<ShownText> out;
    for (auto& p : pkgs) {
        for (auto& [sym, def] : p.j["symbols"].items())
            for (auto& s : textsOf(p.name, sym, def))
                out.push_back(std::move(s));
        for (auto& s : objectNamesOf(p))
            out.push_back(std::move(s));
    }
    return out;
}

std::string codePoints(const std::u32string& s) {
    std::string out;
    char buf[16];
    for (char32_t c : s) {
        std::snprintf(buf, sizeof buf, " U+%04X", static_cast<unsigned>(c));
        out += buf;
    }
    return out;
}

bool haveFonts() {
    for (auto& ff : knownFontFiles(Face::Latin, false))
        if (fs::exists(ff.path)) return true;
    return false;
}

TextBlockRequest requestFor(const ShownText& s) {
    TextBlockRequest r;
    r.text = s.text;
    r.px = s.size;
    r.bold = s.bold;
    r.align = s.align;
    r.boxW = std::max(1, static_cast<int>(std::lround(s.box.w)) - 2 * kGutter);
    r.boxH = std::max(1, static_cast<int>(std::lround(s.box.h)));
    r.cjk = cjkVariantFor(decodeUtf8(s.text), s.language);
    return r;
}

class ContentTextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!haveFonts()) GTEST_SKIP() << "no fonts installed";
        pkgs_ = contentPackages();
        ASSERT_FALSE(pkgs_.empty());
    }
    std::vector<Package> pkgs_;
};

TEST_F(ContentTextTest, EveryCharacterOfEveryTextHasAFontThatDrawsIt) {
    size_t checked = 0;
    for (auto& s : everyText(pkgs_)) {
        ++checked;
        std::u32string missing = missingGlyphs(s.text, s.bold, cjkVariantFor(decodeUtf8(s.text), s.language));
        EXPECT_TRUE(missing.empty()) << s.where << ": \"" << s.text << "\" lacks" << codePoints(missing);
    }
    EXPECT_GT(checked, 25u * 10u); // the walk found the captions at all
}

TEST_F(ContentTextTest, AStarThatNoScriptFaceHasComesFromAFallbackFont) {
    EXPECT_TRUE(missingGlyphs("\u2605").empty());
    EXPECT_TRUE(missingGlyphs("ดาว \u2605 3", true).empty());
}

// The text block of a caption as the renderer lays it out in its box.
TextLayout laidOut(const ShownText& s) {
    return layoutText(requestFor(s));
}

TEST_F(ContentTextTest, EveryCaptionFitsItsBoxInEveryLanguage) {
    for (auto& s : everyText(pkgs_)) {
        if (s.box.w <= 0 || s.box.h <= 0 || s.size <= 0) continue;
        TextBlockRequest r = requestFor(s);
        TextLayout lay = laidOut(s);
        ASSERT_FALSE(lay.lines.empty()) << s.where;
        EXPECT_LE(lay.width, r.boxW) << s.where << ": \"" << s.text << "\" is " << lay.width << " px wide at "
                                     << lay.px << " px in a box of " << r.boxW;
        // A line's height is its font's whole extent, which for Arabic is twice the letters' own: a
        // single line needs only its size inside the box, wrapped lines their whole height.
        int used = lay.lines.size() == 1 ? lay.px : lay.height;
        EXPECT_LE(used, r.boxH) << s.where << ": \"" << s.text << "\" is " << lay.height << " px high at "
                                << lay.px << " px (" << lay.lines.size() << " lines) in a box of " << r.boxH;
    }
}

// Whether a w x h rectangle centred on (cx, cy) lies inside the shape.
bool insideShape(const json& shape, double cx, double cy, double w, double h) {
    double sx = shape.value("x", 0.0), sy = shape.value("y", 0.0), sw = shape.value("w", 0.0),
           sh = shape.value("h", 0.0);
    double l = cx - w / 2, r = cx + w / 2, t = cy - h / 2, b = cy + h / 2;
    if (shape.value("kind", "") == "ellipse") {
        double ex = sx + sw / 2, ey = sy + sh / 2, ax = sw / 2, ay = sh / 2;
        for (double px : {l, r})
            for (double py : {t, b}) {
                double dx = (px - ex) / ax, dy = (py - ey) / ay;
                if (dx * dx + dy * dy > 1.0) return false;
            }
        return true;
    }
    return l >= sx && r <= sx + sw && t >= sy && b <= sy + sh;
}

TEST_F(ContentTextTest, CaptionsOnAShapedButtonStayInsideItsShape) {
    for (auto& p : pkgs_) {
        const json& syms = p.j["symbols"];
        for (auto& [name, def] : syms.items()) {
            if (!def.contains("shape")) continue;
            const json& shape = def["shape"];
            std::vector<std::pair<double, double>> at; // where each text lies, with its symbol
            std::vector<const json*> textDefs;
            std::vector<std::string> textNames;
            if (def.contains("text")) {
                at.emplace_back(0, 0);
                textDefs.push_back(&def);
                textNames.push_back(name);
            }
            for (auto& c : def.value("children", json::array())) {
                std::string sym = c.value("symbol", "");
                if (!syms.contains(sym) || !syms[sym].contains("text") || syms[sym].contains("shape"))
                    continue;
                if (c.contains("w") || c.contains("h") || c.value("rotation", 0.0) != 0.0 ||
                    c.value("scaleX", 1.0) != 1.0 || c.value("scaleY", 1.0) != 1.0)
                    continue;
                at.emplace_back(c.value("x", 0.0), c.value("y", 0.0));
                textDefs.push_back(&syms[sym]);
                textNames.push_back(sym);
            }
            for (size_t i = 0; i < textDefs.size(); ++i)
                for (auto& s : textsOf(p.name, name + " > " + textNames[i], *textDefs[i])) {
                    TextLayout lay = laidOut(s);
                    if (lay.lines.empty()) continue;
                    // The ink: the block's width, and about one em a line about the box's centre.
                    double cx = at[i].first + s.box.x + s.box.w / 2,
                           cy = at[i].second + s.box.y + s.box.h / 2;
                    if (s.align == rt::TextStyle::Align::Left)
                        cx = at[i].first + s.box.x + kGutter + lay.width / 2.0;
                    else if (s.align == rt::TextStyle::Align::Right)
                        cx = at[i].first + s.box.x + s.box.w - kGutter - lay.width / 2.0;
                    double inkH = lay.px * static_cast<double>(lay.lines.size());
                    EXPECT_TRUE(insideShape(shape, cx, cy, lay.width, inkH))
                        << s.where << ": \"" << s.text << "\" (" << lay.width << " x " << inkH << " at " << cx
                        << "," << cy << ") leaves its button's shape";
                }
        }
    }
}

} // namespace
} // namespace qv::app
