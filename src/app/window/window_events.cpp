#include "app/window/window_events.h"

#include <SDL.h>

#include "runtime/display/stage.h"

namespace qv::app {

void WindowEvents::setWindowSize(int w, int h) {
    if (w > 0) winW_ = w;
    if (h > 0) winH_ = h;
}

void WindowEvents::toStage(int x, int y, double* sx, double* sy) const {
    *sx = x * rt::Stage::kWidth / winW_;
    *sy = y * rt::Stage::kHeight / winH_;
}

void WindowEvents::settle() {
    bool want = focused_ && !minimized_;
    if (want == active_) return;
    active_ = want;
    if (!want && pressed_) {
        // The release will happen where the game cannot see it; end the press now so that nothing
        // stays dragged while the game is in the background.
        pressed_ = false;
        sink_.pointerUp(lastX_, lastY_);
    }
    if (want)
        sink_.activate();
    else
        sink_.deactivate();
}

bool WindowEvents::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        sink_.exit();
        return false;
    case SDL_APP_WILLENTERBACKGROUND:
        minimized_ = true;
        return false;
    case SDL_APP_DIDENTERFOREGROUND:
        minimized_ = false;
        return true;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            sink_.exit();
            return false;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            setWindowSize(e.window.data1, e.window.data2);
            return true;
        case SDL_WINDOWEVENT_EXPOSED:
            return true;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            return false;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            return false;
        // Hidden and shown are not the background: the window is hidden for a moment when its
        // renderer starts.
        case SDL_WINDOWEVENT_MINIMIZED:
            minimized_ = true;
            return false;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimized_ = false;
            return true;
        case SDL_WINDOWEVENT_SHOWN:
            return true;
        // A finger that slides off the screen: a drag in progress ends without a drop.
        case SDL_WINDOWEVENT_LEAVE:
            sink_.pointerLeave();
            return false;
        default:
            return false;
        }
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button != SDL_BUTTON_LEFT) return false;
        toStage(e.button.x, e.button.y, &lastX_, &lastY_);
        pressed_ = true;
        sink_.pointerDown(lastX_, lastY_);
        return false;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT || !pressed_) return false;
        toStage(e.button.x, e.button.y, &lastX_, &lastY_);
        pressed_ = false;
        sink_.pointerUp(lastX_, lastY_);
        return false;
    case SDL_MOUSEMOTION:
        toStage(e.motion.x, e.motion.y, &lastX_, &lastY_);
        sink_.pointerMove(lastX_, lastY_);
        return false;
    case SDL_KEYDOWN:
        // A held key repeats; a back key pressed once is one press.
        if (e.key.repeat) return false;
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) sink_.backKey();
        return false;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        return true;
    default:
        return false;
    }
}

} // namespace qv::app
