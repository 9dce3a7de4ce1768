// The picture the renderer makes: shapes, the tree's transforms and alpha, the stage's scaling, the
// glow, and captions in every script the game's languages use.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/render/font_library.h"
#include "app/render/renderer.h"
#include "app/render/text_cache.h"
#include "runtime/display/stage.h"
#include "runtime/events/event_loop.h"

namespace qv::app {
namespace {

namespace fs = std::filesystem;
using rt::ClipRef;
using rt::ShapeDef;
using rt::TextStyle;
using rt::TimelineDef;

// The colour the tests expect of an untouched pixel, alpha byte included. It is compared exactly,
// without the tolerance that near() allows.
constexpr uint32_t kWhite = 0xffffffff;

// Pixels lie row after row with no padding, so at(200, 150) in a picture 1280 wide reads index 150
// * 1280 + 200 = 192200. at() checks no bounds: callers keep x below w and y below h.
struct Picture {
    int w = 0, h = 0;
    std::vector<uint32_t> px; // ARGB
    uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
    // Pixels in a rectangle that differ from the background.
    int inked(int x0, int y0, int x1, int y1) const {
        int n = 0;
        // The rectangle is clipped to the picture, and its right and lower edges are left out:
        // (100, 100, 700, 160) covers 600 by 60 pixels. One that lies wholly outside counts 0.
        for (int y = std::max(0, y0); y < std::min(h, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(w, x1); ++x)
                n += at(x, y) != kWhite;
        return n;
    }
};

Picture fromSurface(SDL_Surface* s) {
    Picture p;
    // Converting first gives one known pixel layout whatever format the surface came in. The copy
    // is freed here, while the surface passed in stays the caller's to free.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    p.w = c->w;
    p.h = c->h;
    p.px.resize(static_cast<size_t>(p.w) * p.h);
    // Copied row by row because a surface's pitch may be larger than w * 4 bytes; one big copy
    // would then shift every row after the first.
    for (int y = 0; y < p.h; ++y)
        std::memcpy(&p.px[static_cast<size_t>(y) * p.w], static_cast<uint8_t*>(c->pixels) + y * c->pitch,
                    p.w * 4);
    SDL_FreeSurface(c);
    return p;
}

// A shift of 16 picks red, 8 green and 0 blue: channel(0xff3366cc, 16) is 0x33, or 51. The result
// is signed so that two channels can be subtracted without wrapping round.
int channel(uint32_t c, int shift) {
    return static_cast<int>((c >> shift) & 0xff);
}

// Colours within a small tolerance: edges of triangles and blending round a little.
::testing::AssertionResult near(uint32_t got, uint32_t want, int tol = 3) {
    // Alpha (shift 24) is left out of the comparison. The limit applies to each channel by itself
    // and is inclusive: 0x80 against 0x84 passes with tol 4 and fails with 3.
    for (int sh : {0, 8, 16})
        if (std::abs(channel(got, sh) - channel(want, sh)) > tol)
            return ::testing::AssertionFailure() << std::hex << "got 0x" << got << " want 0x" << want;
    return ::testing::AssertionSuccess();
}

// One existing file among the candidates is enough. Tests that need a face ask this first and skip
// on a machine without it, so a missing font is not reported as a rendering failure.
bool haveFace(Face f) {
    for (auto& ff : knownFontFiles(f, false))
        if (fs::exists(ff.path)) return true;
    return false;
}

class RenderTest : public ::testing::Test {
  protected:
    // Must stay above the stage, which is built on it: members are destroyed in reverse order, so
    // the stage goes first.
    rt::EventLoop loop{true};
    rt::Stage stage{loop};
    fs::path dir;

    void SetUp() override {
        // The process id and the test's name keep directories apart when several test processes
        // run at once.
        dir = fs::temp_directory_path() / ("qv_render_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    static ClipRef clipOf(std::shared_ptr<TimelineDef> def) {
        return rt::Clip::create(std::move(def), nullptr);
    }

    // The position goes to the clip and only the size to the shape, so x and y pass through the
    // same transform code as any clip's. The radius is set for every kind, but only the RoundBox
    // checks depend on it.
    ClipRef box(uint32_t fill, double x, double y, double w, double h,
                ShapeDef::Kind kind = ShapeDef::Kind::Box) {
        auto def = std::make_shared<TimelineDef>();
        def->shape.kind = kind;
        def->shape.w = w;
        def->shape.h = h;
        def->shape.fill = fill;
        def->shape.radius = 20;
        auto c = clipOf(def);
        c->setPos(x, y);
        return c;
    }

    ClipRef caption(const std::string& text, double x, double y, double w = 400, double h = 60,
                    double size = 30) {
        auto def = std::make_shared<TimelineDef>();
        TextStyle st;
        st.w = w;
        st.h = h;
        st.size = size;
        def->text = st;
        // The text is filed under frame 1 of the timeline, while its box and letter size travel in
        // the style.
        def->frameTexts[1] = text;
        auto c = clipOf(def);
        c->setPos(x, y);
        return c;
    }

    // Goes through a real file, so writing and reading back are both covered. The checks are
    // EXPECT and not ASSERT because a fatal assertion cannot be used in a function that returns a
    // value.
    Picture png() {
        std::string path = (dir / "shot.png").string(), err;
        EXPECT_TRUE(renderStageToPng(stage, path, &err)) << err;
        SDL_Surface* s = IMG_Load(path.c_str());
        EXPECT_NE(s, nullptr) << IMG_GetError();
        if (!s) return {};
        Picture p = fromSurface(s);
        SDL_FreeSurface(s);
        return p;
    }

    // Draws into a surface of any size, as a resized window would.
    Picture drawAt(int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
        {
            // The inner block ends the StageRenderer before SDL_DestroyRenderer runs, since that
            // call also frees the textures made with the renderer.
            StageRenderer sr(r);
            sr.draw(stage, w, h);
            // SDL may queue drawing commands. The surface is read directly below, so the queue has
            // to be carried out first.
            SDL_RenderFlush(r);
        }
        SDL_DestroyRenderer(r);
        Picture p = fromSurface(s);
        SDL_FreeSurface(s);
        return p;
    }
};

TEST_F(RenderTest, ScreenshotHasTheStageSizeAndTheBoxColour) {
    stage.root()->addChild(box(0xff3366cc, 100, 100, 200, 100));
    Picture p = png();
    ASSERT_EQ(p.w, 1280);
    ASSERT_EQ(p.h, 768);
    EXPECT_TRUE(near(p.at(200, 150), 0xff3366cc));
    EXPECT_TRUE(near(p.at(105, 105), 0xff3366cc));
    EXPECT_EQ(p.at(90, 150), kWhite);
    EXPECT_EQ(p.at(200, 210), kWhite);
    // The temporary name must be gone once the picture has been saved.
    EXPECT_FALSE(fs::exists(dir / "shot.png.part"));
}

TEST_F(RenderTest, StageFillsTheOutputExactlyInBothDirections) {
    // The right half of the stage and its lower quarter.
    stage.root()->addChild(box(0xffcc0000, 640, 0, 640, 768));
    // 576 is three quarters of 768, so this box fills the lowest quarter of the left half and
    // gives a horizontal border to measure, as the red box gives a vertical one.
    stage.root()->addChild(box(0xff00aa00, 0, 576, 640, 192));
    // Width and height are scaled separately. At 1920x600 the factors are 1.5 and 0.78125, which
    // puts the red border at x = 960 and the green one at y = 450. The samples sit 2 pixels inside
    // and 3 pixels outside, clear of rounding at the edge.
    for (auto [w, h] : {std::pair{640, 768}, {1280, 384}, {1920, 600}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Picture p = drawAt(w, h);
        EXPECT_TRUE(near(p.at(w / 2 + 2, h / 2), 0xffcc0000));
        EXPECT_EQ(p.at(w / 2 - 3, h / 2), kWhite);
        EXPECT_TRUE(near(p.at(w / 4, h * 3 / 4 + 2), 0xff00aa00));
        EXPECT_EQ(p.at(w / 4, h * 3 / 4 - 3), kWhite);
        EXPECT_TRUE(near(p.at(w - 1, 0), 0xffcc0000)); // reaches the last pixel, no border
    }
}

TEST_F(RenderTest, TreeTransformsAlphaAndVisibility) {
    auto parent = rt::Clip::createEmpty("parent");
    parent->setPos(600, 300);
    parent->setScaleX(2);
    parent->setScaleY(2);
    parent->setAlpha(0.5);
    parent->addChild(box(0xff000000, 0, 0, 50, 50)); // stage 600..700, 300..400
    // With the parent's scale this would cover 720..820 across and 300..400 down, so the sample at
    // (760, 350) falls inside it and turns red if visibility is ignored.
    auto hidden = box(0xffff0000, 60, 0, 50, 50);
    hidden->setVisible(false);
    parent->addChild(hidden);
    auto spun = box(0xff0000ff, -50, -50, 100, 100); // a square about its centre, turned
    auto holder = rt::Clip::createEmpty("holder");
    holder->setPos(300, 500);
    holder->setRotation(45);
    holder->addChild(spun);
    stage.root()->addChild(parent);
    stage.root()->addChild(holder);

    Picture p = png();
    EXPECT_TRUE(near(p.at(650, 350), 0xff808080, 4)); // black at half alpha over white
    EXPECT_EQ(p.at(590, 350), kWhite);
    EXPECT_EQ(p.at(760, 350), kWhite); // the hidden child
    // The turned square reaches 70 px above its centre, past its unturned edge at 50.
    EXPECT_TRUE(near(p.at(300, 500 - 65), 0xff0000ff));
    // The half diagonal is 50 * 1.414, about 70.7, and a point is inside the turned square while
    // |dx| + |dy| stays below that. The sample above the centre gives 65, this one 90.
    EXPECT_EQ(p.at(300 - 45, 500 - 45), kWhite); // its unturned corner
}

TEST_F(RenderTest, RoundShapesAndOutlines) {
    stage.root()->addChild(box(0xff00aa00, 100, 100, 200, 200, ShapeDef::Kind::Ellipse));
    stage.root()->addChild(box(0xff00aa00, 400, 100, 200, 200, ShapeDef::Kind::RoundBox));
    auto def = std::make_shared<TimelineDef>();
    // A fill with alpha 0 must leave the inside white, so only the line in 0xffcc0000 shows.
    def->shape = ShapeDef{ShapeDef::Kind::Box, 0, 0, 200, 200, 0, 0x00000000, 0xffcc0000, 6};
    auto framed = clipOf(def);
    framed->setPos(700, 100);
    stage.root()->addChild(framed);

    Picture p = png();
    EXPECT_TRUE(near(p.at(200, 200), 0xff00aa00));
    // Measured from the centre (200, 200) this point is 90 off both ways, about 127 away, beyond
    // the radius of 100.
    EXPECT_EQ(p.at(110, 110), kWhite); // outside the ellipse, inside its bounds
    EXPECT_TRUE(near(p.at(500, 200), 0xff00aa00));
    // The corner's arc has radius 20 about (420, 120). This point is 18 off both ways, about 25
    // away, so it lies outside the arc.
    EXPECT_EQ(p.at(402, 102), kWhite); // the rounded corner
    EXPECT_TRUE(near(p.at(420, 200), 0xff00aa00));
    EXPECT_TRUE(near(p.at(800, 100), 0xffcc0000)); // the outline on the edge
    EXPECT_EQ(p.at(800, 200), kWhite);             // a transparent fill
}

TEST_F(RenderTest, GlowIsASoftHaloAroundTheBounds) {
    auto c = box(0xff000000, 500, 300, 100, 100);
    rt::Filter glow;
    glow.color = 0xff0000;
    glow.blurX = glow.blurY = 12;
    c->setFilters({glow});
    stage.root()->addChild(c);

    Picture p = png();
    // The box ends at x = 600, so these lie about 2 and 9 pixels out, and the sample at 630 is
    // beyond the halo's reach.
    uint32_t close = p.at(602, 350), farther = p.at(609, 350);
    EXPECT_GT(channel(close, 16), 200);
    // Red over white leaves the red channel high everywhere, so green shows the halo's strength:
    // the stronger the glow, the lower the green.
    EXPECT_LT(channel(close, 8), channel(farther, 8)); // fades out with distance
    EXPECT_EQ(p.at(630, 350), kWhite);
    EXPECT_TRUE(near(p.at(550, 350), 0xff000000)); // the box stays on top of its halo
}

TEST_F(RenderTest, LatinCaptionInksInsideItsBox) {
    if (!haveFace(Face::Latin)) GTEST_SKIP() << "no Latin font installed";
    stage.root()->addChild(caption("Ça va? Ελληνικά Русский", 100, 100, 600, 60));
    Picture p = png();
    // Only an amount of ink is asked for, since glyph shapes differ with the installed font. The
    // box ends at 160; the ten rows below it are left unchecked, and from 170 down nothing may be
    // drawn.
    EXPECT_GT(p.inked(100, 100, 700, 160), 300);
    EXPECT_EQ(p.inked(0, 170, 1280, 768), 0);
}

TEST_F(RenderTest, EveryScriptDrawsSomething) {
    struct Case {
        Face face;
        const char* text;
    } cases[] = {
        {Face::Arabic, "مرحبا بالعالم"}, {Face::Devanagari, "नमस्ते दुनिया"}, {Face::Thai, "สวัสดีชาวโลก"},
        {Face::CjkSC, "开始游戏"},       {Face::CjkJP, "ゲームを始める"},  {Face::CjkKR, "게임 시작"},
    };
    // Advances only for faces that are installed, so the captions stand without gaps and y ends as
    // the height to check. With two faces found it is 200, and rows 0 and 100 are examined.
    int y = 0;
    for (auto& c : cases) {
        if (!haveFace(c.face)) continue;
        stage.root()->addChild(caption(c.text, 100, y, 600, 60));
        y += 100;
    }
    if (y == 0) GTEST_SKIP() << "none of the script fonts is installed";
    Picture p = png();
    for (int row = 0; row < y; row += 100) {
        SCOPED_TRACE(row);
        EXPECT_GT(p.inked(100, row, 700, row + 60), 200);
    }
}

TEST_F(RenderTest, ArabicIsJoinedNotDrawnLetterByLetter) {
    if (!haveFace(Face::Arabic)) GTEST_SKIP() << "no Arabic font installed";
    // Four joined behs are far narrower than four standing alone.
    TextBlockRequest joined{"بببب", 40, false, TextStyle::Align::Left, 0, 0, CjkVariant::SC};
    TextBlockRequest alone{"ب", 40, false, TextStyle::Align::Left, 0, 0, CjkVariant::SC};
    int wJoined = layoutText(joined).width, wAlone = layoutText(alone).width;
    ASSERT_GT(wAlone, 0);
    // Evaluated from left to right this is three times wAlone: if one letter is 40 wide, the
    // joined word must stay below 120.
    EXPECT_LT(wJoined, 4 * wAlone * 3 / 4);
}

TEST_F(RenderTest, TextCacheIsBoundedAndReused) {
    if (!haveFace(Face::Latin)) GTEST_SKIP() << "no Latin font installed";
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    {
        // Ten different texts pass through three places, so each one misses and three remain.
        // Asking for "caption 9" again adds no miss, while "caption 0" makes the eleventh. Both
        // caches end with this block, before the renderer that owns their textures.
        TextTextureCache cache(r, 3);
        TextBlockRequest req;
        for (int i = 0; i < 10; ++i) {
            req.text = "caption " + std::to_string(i);
            EXPECT_NE(cache.get(req).texture, nullptr);
        }
        EXPECT_EQ(cache.size(), 3u);
        EXPECT_EQ(cache.misses(), 10u);
        cache.get(req); // the latest stays
        req.text = "caption 0";
        cache.get(req); // the first was dropped
        EXPECT_EQ(cache.misses(), 11u);

        TextTextureCache small(r, 100, 1); // a byte budget smaller than any block keeps only the newest
        small.get(req);
        req.text = "other";
        small.get(req);
        EXPECT_EQ(small.size(), 1u);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(s);
}

TEST_F(RenderTest, APictureGoesOnlyToANewNameOrOverAPicture) {
    std::string err;
    fs::path old = dir / "old.png";
    // Plain text of 18 bytes, not image data. The size check of more than 100 bytes afterwards
    // proves that it was replaced.
    std::ofstream(old) << "an earlier picture";
    EXPECT_TRUE(renderStageToPng(stage, (dir / "new.png").string(), &err)) << err;
    EXPECT_TRUE(renderStageToPng(stage, old.string(), &err)) << err;
    EXPECT_GT(fs::file_size(old), 100u);

    fs::path kept = dir / "kept.txt";
    std::ofstream(kept) << "kept";
    fs::create_symlink(kept, dir / "link.png");
    // Opening a pipe for writing normally waits for a reader, so the refusal has to come before
    // any such open, or the test would hang.
    ASSERT_EQ(::mkfifo((dir / "pipe.png").c_str(), 0600), 0);
    fs::create_directory(dir / "folder.png");
    for (const char* name : {"link.png", "pipe.png", "folder.png"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(renderStageToPng(stage, (dir / name).string(), &err));
        EXPECT_NE(err.find("is not a regular file"), std::string::npos) << err;
    }
    EXPECT_FALSE(renderStageToPng(stage, "/dev/null", &err));
    EXPECT_TRUE(fs::is_symlink(dir / "link.png"));
    EXPECT_TRUE(fs::is_fifo(dir / "pipe.png"));
    // Still a device: had the picture been moved into place over it, a regular file would stand
    // here.
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    // Four bytes are the untouched "kept", so nothing was written through the link.
    EXPECT_EQ(fs::file_size(kept), 4u);
    // Nothing half-written is left beside them.
    size_t entries = static_cast<size_t>(std::distance(fs::directory_iterator(dir), {}));
    // old.png, new.png, kept.txt, link.png, pipe.png and folder.png; a leftover temporary file
    // would make it seven.
    EXPECT_EQ(entries, 6u);
}

TEST_F(RenderTest, AFrameIsStaleOnlyWhenSomethingDrawnChanged) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    {
        StageRenderer sr(r);
        auto c = box(0xff336699, 10, 10, 40, 40);
        stage.root()->addChild(c);
        EXPECT_TRUE(sr.stale(stage)); // nothing drawn yet
        sr.draw(stage, 64, 64);
        EXPECT_FALSE(sr.stale(stage));
        // Ticks that move nothing draw nothing.
        for (int i = 0; i < 5; ++i)
            loop.advanceOneFrame();
        EXPECT_FALSE(sr.stale(stage));
        c->setAlpha(0.5);
        EXPECT_TRUE(sr.stale(stage));
        sr.draw(stage, 64, 64);
        sr.background = 0x000000; // the renderer's own state counts too
        EXPECT_TRUE(sr.stale(stage));
        sr.draw(stage, 64, 64);
        rt::Stage::setLanguageProvider([] { return std::string("japanese"); });
        EXPECT_TRUE(sr.stale(stage)); // texts are shaped for the language
        // The provider is static and would outlive this test, changing the language for others in
        // the same process.
        rt::Stage::setLanguageProvider(nullptr);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(s);
}

// What steps aside between ticks (an overlay over a panel that a tap just opened) is already gone in the
// first picture made after the change, and that picture leaves nothing stale behind it.
TEST_F(RenderTest, ThePictureIsMadeAfterTheStagePrepared) {
    stage.root()->addChild(box(0xffcc3333, 0, 0, 64, 64));
    auto overlay = box(0xff3333cc, 0, 0, 64, 64);
    stage.root()->addChild(overlay);
    int prepared = 0;
    bool panelShows = false;
    stage.setBeforeDraw([&] {
        ++prepared;
        if (panelShows) overlay->setVisible(false);
    });
    EXPECT_TRUE(near(png().at(32, 32), 0xff3333cc));
    // Setting the flag touches no clip. The overlay is hidden only inside the hook, so the second
    // picture shows the panel's colour only if the hook runs before the tree is drawn.
    panelShows = true;
    EXPECT_TRUE(near(png().at(32, 32), 0xffcc3333));
    // One call for each picture, two pictures so far.
    EXPECT_EQ(prepared, 2);

    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    {
        StageRenderer sr(r);
        overlay->setVisible(true);
        sr.draw(stage, 64, 64);
        EXPECT_FALSE(overlay->visible());
        // The hook changed the tree during draw(), yet that change is already in the picture and
        // must not ask for another frame.
        EXPECT_FALSE(sr.stale(stage));
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(s);
    // The hook refers to locals of this test, while the stage belongs to the fixture and outlives
    // them.
    stage.setBeforeDraw(nullptr);
}

TEST_F(RenderTest, UnwritablePathIsAnError) {
    std::string err;
    EXPECT_FALSE(renderStageToPng(stage, (dir / "missing" / "shot.png").string(), &err));
    EXPECT_NE(err.find("shot.png"), std::string::npos);
    // A missing folder is reported, not created.
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

} // namespace
} // namespace qv::app
