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

        while (!app.exitRequested()) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                if (e.type == SDL_RENDER_DEVICE_RESET) {
                    // The textures went with the device; start the text cache afresh.
                    stageRenderer = std::make_unique<StageRenderer>(renderer);
                }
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
                stageRenderer->draw(host.stage(), outW, outH);
                SDL_RenderPresent(renderer);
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
