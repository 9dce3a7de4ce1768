#include "app/window/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "app/render/renderer.h"
#include "app/window/window_events.h"
#include "runtime/input/pointer_router.h"

namespace qv::app {

namespace {

class HostSink : public WindowEventSink {
  public:
    HostSink(GameHost& host, rt::PointerRouter& router) : host_(host), router_(router) {}
    void pointerDown(double x, double y) override { router_.down(x, y); }
    void pointerMove(double x, double y) override { router_.move(x, y); }
    void pointerUp(double x, double y) override { router_.up(x, y); }
    void pointerLeave() override { router_.leave(); }
    void backKey() override { host_.application().backKey(); } // the back key never closes the game itself
    void deactivate() override { host_.application().deactivate(); }
    void activate() override { host_.application().activate(); }
    void exit() override { host_.application().exit(); }

  private:
    GameHost& host_;
    rt::PointerRouter& router_;
};

// The texture that holds the window's last picture, made again when the output changes size.
class PictureTarget {
  public:
    explicit PictureTarget(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~PictureTarget() { drop(); }
    PictureTarget(const PictureTarget&) = delete;
    PictureTarget& operator=(const PictureTarget&) = delete;

    // The target for a picture of `w` x `h`, or null when the renderer cannot draw into one. `fresh`
    // tells that it holds no picture yet.
    SDL_Texture* sized(int w, int h, bool& fresh) {
        fresh = false;
        if (texture_ && w_ == w && h_ == h) return texture_;
        drop();
        fresh = true;
        if (failed_ || w <= 0 || h <= 0) return nullptr;
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!texture_) {
            SDL_Log("drawing every frame whole: %s", SDL_GetError());
            failed_ = true;
            return nullptr;
        }
        // Copied over the window as it is: the picture is opaque.
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        w_ = w;
        h_ = h;
        return texture_;
    }
    void drop() {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = nullptr;
    }

  private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int w_ = 0, h_ = 0;
    bool failed_ = false;
};

// The loop sleeps at most this long, so that a stalled clock can never freeze the window.
constexpr int kMaxSleepMs = 20;

} // namespace

int runWindow(GameHost& host) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "quorvane: cannot start the display: %s\n", SDL_GetError());
        return 1;
    }
    // Sound is welcome but not required: without a device the game plays silently.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) SDL_Log("no audio: %s", SDL_GetError());

    const int w = static_cast<int>(rt::Stage::kWidth), h = static_cast<int>(rt::Stage::kHeight);
    SDL_Window* window = SDL_CreateWindow("Quorvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "quorvane: cannot open a window: %s\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return 1;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "quorvane: cannot draw in the window: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return 1;
    }

    {
        auto stageRenderer = std::make_unique<StageRenderer>(renderer);
        rt::PointerRouter router(host.stage());
        HostSink sink(host, router);
        WindowEvents events(sink);
        {
            int ww = w, wh = h;
            SDL_GetWindowSize(window, &ww, &wh);
            events.setWindowSize(ww, wh);
        }
        rt::EventLoop& loop = host.loop();
        rt::Application& app = host.application();
        bool redraw = true; // exposed, resized or restored: the window's own pixels are gone
        uint64_t drawnFrame = loop.frameCount();
        // The last picture, kept so that a frame draws only where it differs. Without one (a renderer
        // that cannot draw into textures) every frame is drawn whole into the window.
        PictureTarget picture(renderer);

        while (!app.exitRequested()) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                if (e.type == SDL_RENDER_DEVICE_RESET) {
                    // The textures went with the device; start the text cache afresh.
                    stageRenderer = std::make_unique<StageRenderer>(renderer);
                    picture.drop();
                }
                if (e.type == SDL_RENDER_TARGETS_RESET) picture.drop();
                if (events.handle(e)) redraw = true;
            }
            events.settle();
            if (app.exitRequested()) break;

            loop.runDue();

            // Drawn at most once a frame tick, and a frame that would show the same picture as the last
            // is not drawn at all: most of the time nothing on the stage moves, and drawing it anyway
            // keeps a core busy for nothing.
            bool due = loop.frameCount() != drawnFrame && stageRenderer->stale(host.stage());
            if ((redraw || due) && !events.minimized()) {
                int outW = w, outH = h;
                SDL_GetRendererOutputSize(renderer, &outW, &outH);
                bool fresh = false;
                SDL_Texture* target = picture.sized(outW, outH, fresh);
                // Drawn whole after an expose as well: simple, and it happens seldom.
                if (!target || fresh || redraw) stageRenderer->forget();
                SDL_SetRenderTarget(renderer, target);
                bool changed = !stageRenderer->draw(host.stage(), outW, outH).empty();
                if (target) {
                    SDL_SetRenderTarget(renderer, nullptr);
                    if (changed || redraw) SDL_RenderCopy(renderer, target, nullptr, nullptr);
                }
                if (changed || redraw) SDL_RenderPresent(renderer);
                redraw = false;
                drawnFrame = loop.frameCount();
            }

            int wait = static_cast<int>(std::ceil(loop.msUntilNextEvent()));
            wait = std::clamp(wait, 0, kMaxSleepMs);
            if (wait > 0) SDL_WaitEventTimeout(nullptr, wait); // wakes at once for input
        }
    }

    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    // The audio subsystem stays up: the host's sound may still be closing its device.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return 0;
}

} // namespace qv::app
