// Drawing only what changed: over the last picture, a frame redraws a small part of the stage when a
// small thing changes, and what it leaves is the very picture a whole redraw makes.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/render/renderer.h"
#include "runtime/display/stage.h"
#include "runtime/events/event_loop.h"

namespace qv::app {
namespace {

using rt::ClipRef;
using rt::ShapeDef;
using rt::TimelineDef;

constexpr int kW = 640, kH = 384; // half the stage: the scaling is part of what must match

// A software target that keeps its picture between frames, as the window's texture does.
struct Target {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<StageRenderer> stageRenderer = std::make_unique<StageRenderer>(renderer);
    ~Target() {
        stageRenderer.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    std::vector<SDL_Rect> draw(rt::Stage& stage) {
        auto drawn = stageRenderer->draw(stage, kW, kH);
        SDL_RenderFlush(renderer);
        return drawn;
    }
    std::vector<uint32_t> pixels() const {
        std::vector<uint32_t> px(static_cast<size_t>(kW) * kH);
        for (int y = 0; y < kH; ++y)
            std::memcpy(&px[static_cast<size_t>(y) * kW],
                        static_cast<uint8_t*>(surface->pixels) + y * surface->pitch, kW * 4);
        return px;
    }
};

long area(const std::vector<SDL_Rect>& rects) {
    long a = 0;
    for (const auto& r : rects)
        a += static_cast<long>(r.w) * r.h;
    return a;
}

// Where two pictures first differ, for the failure message.
std::string firstDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return "first difference at (" + std::to_string(i % kW) + ", " + std::to_string(i / kW) + ")";
    return "";
}

// A map-like scene: a backdrop, overlapping buttons, a panel with children, a countdown text.
struct Scene {
    ClipRef backdrop, a, b, panel, inner, eye, countdown;
};

class RedrawTest : public ::testing::Test {
  protected:
    rt::EventLoop loop{true};
    rt::Stage stage{loop};

    static ClipRef box(uint32_t fill, double x, double y, double w, double h,
                       ShapeDef::Kind kind = ShapeDef::Kind::Box) {
        auto def = std::make_shared<TimelineDef>();
        def->shape.kind = kind;
        def->shape.w = w;
        def->shape.h = h;
        def->shape.fill = fill;
        def->shape.radius = 12;
        auto c = rt::Clip::create(def, nullptr);
        c->setPos(x, y);
        return c;
    }
    static ClipRef field(const std::string& text, double x, double y) {
        auto def = std::make_shared<TimelineDef>();
        rt::TextStyle st;
        st.w = 200;
        st.h = 40;
        st.size = 24;
        st.field = true;
        def->text = st;
        auto c = rt::Clip::create(def, nullptr);
        c->setPos(x, y);
        c->setText(text);
        return c;
    }
    static Scene build(rt::Clip& root) {
        Scene s;
        s.backdrop = box(0xfff0e0c0, 0, 0, 1280, 768);
        s.a = box(0xff3366cc, 100, 100, 120, 80, ShapeDef::Kind::RoundBox);
        s.b = box(0xffcc6633, 160, 140, 120, 80);
        s.panel = rt::Clip::createEmpty("panel");
        s.panel->setPos(700, 300);
        s.panel->addChild(box(0xff445566, 0, 0, 200, 150));
        s.inner = box(0xffeeeeee, 20, 20, 40, 40, ShapeDef::Kind::Ellipse);
        s.panel->addChild(s.inner);
        s.eye = box(0xff111111, 120, 40, 30, 20, ShapeDef::Kind::Ellipse);
        s.panel->addChild(s.eye);
        s.countdown = field("00:42", 1000, 40);
        for (const auto& c : {s.backdrop, s.a, s.b, s.panel, s.countdown})
            root.addChild(c);
        return s;
    }
};

TEST_F(RedrawTest, ASmallChangeRedrawsASmallPartAndThePictureEqualsAWholeRedraw) {
    struct Case {
        const char* what;
        std::function<void(Scene&, rt::Clip& root)> change;
        long maxArea; // output pixels redrawn at most; the whole output is 245,760
    };
    const Case cases[] = {
        {"nothing", [](Scene&, rt::Clip&) {}, 0},
        {"a box moves", [](Scene& s, rt::Clip&) { s.a->setPos(130, 110); }, 20000},
        {"a box fades", [](Scene& s, rt::Clip&) { s.b->setAlpha(0.4); }, 10000},
        {"an eyelid closes", [](Scene& s, rt::Clip&) { s.eye->setScaleY(0.2); }, 2000},
        {"a box is hidden", [](Scene& s, rt::Clip&) { s.a->setVisible(false); }, 10000},
        {"a child goes", [](Scene& s, rt::Clip&) { s.panel->removeChild(s.inner); }, 2000},
        {"a child comes", [](Scene& s, rt::Clip&) { s.panel->addChild(box(0xff22aa22, 10, 10, 30, 30)); },
         2000},
        {"the countdown ticks", [](Scene& s, rt::Clip&) { s.countdown->setText("00:41"); }, 8000},
        {"two boxes change places in the order", [](Scene& s, rt::Clip& root) { root.setChildIndex(s.b, 1); },
         20000},
        {"a panel slides in from the side", [](Scene& s, rt::Clip&) { s.panel->setX(900); }, 40000},
        {"a panel turns", [](Scene& s, rt::Clip&) { s.panel->setRotation(15); }, 40000},
        {"a glow appears", [](Scene& s, rt::Clip&) { s.b->setFilters({rt::Filter{}}); }, 20000},
        {"the backdrop changes colour under everything",
         [](Scene& s, rt::Clip& root) {
             root.removeChild(s.backdrop);
             root.addChildAt(box(0xff8899aa, 0, 0, 1280, 768), 0);
         },
         kW * kH},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rt::Clip& root = *stage.root();
        root.removeAllChildren();
        Scene s = build(root);
        Target piecewise;
        piecewise.draw(stage);
        c.change(s, root);
        auto drawn = piecewise.draw(stage);
        EXPECT_LE(area(drawn), c.maxArea);
        if (c.maxArea > 0) {
            EXPECT_GT(area(drawn), 0);
        }

        Target whole;
        whole.draw(stage);
        auto want = whole.pixels(), got = piecewise.pixels();
        EXPECT_TRUE(got == want) << firstDifference(got, want);
    }
}

// Whatever else the stage shows stands in every frame of a sequence of changes, and only the moving
// piece is redrawn each time: no trail behind a dragged box.
TEST_F(RedrawTest, ADragLeavesNoTrail) {
    rt::Clip& root = *stage.root();
    build(root);
    auto dragged = box(0xffdd3355, 100, 500, 60, 60, ShapeDef::Kind::Ellipse);
    root.addChild(dragged);
    Target piecewise;
    piecewise.draw(stage);
    for (int step = 1; step <= 12; ++step) {
        dragged->setPos(100 + step * 37.3, 500 - step * 21.7);
        EXPECT_LT(area(piecewise.draw(stage)), 8000);
    }
    Target whole;
    whole.draw(stage);
    EXPECT_TRUE(piecewise.pixels() == whole.pixels()) << firstDifference(piecewise.pixels(), whole.pixels());
}

// What the clips do not say changes everything: texts are shaped for the language, the background is
// under every pixel, and a target that lost its picture must be filled again.
TEST_F(RedrawTest, ALanguageSwitchAndTheRenderersOwnStateRedrawEverything) {
    build(*stage.root());
    Target t;
    EXPECT_EQ(area(t.draw(stage)), kW * kH); // the first picture
    EXPECT_EQ(area(t.draw(stage)), 0);
    rt::Stage::setLanguageProvider([] { return std::string("japanese"); });
    EXPECT_EQ(area(t.draw(stage)), kW * kH);
    EXPECT_EQ(area(t.draw(stage)), 0);
    rt::Stage::setLanguageProvider(nullptr);
    EXPECT_EQ(area(t.draw(stage)), kW * kH);
    t.stageRenderer->background = 0x223344;
    EXPECT_EQ(area(t.draw(stage)), kW * kH);
    t.stageRenderer->forget();
    EXPECT_TRUE(t.stageRenderer->stale(stage));
    EXPECT_EQ(area(t.draw(stage)), kW * kH);
}

} // namespace
} // namespace qv::app
