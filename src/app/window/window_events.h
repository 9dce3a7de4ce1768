#pragma once
// What the window's events mean to the game: the mouse as the finger in stage coordinates, Escape as
// the device back key, losing focus or minimising as going to the background, closing as exit. Kept
// apart from the loop so that it can be driven by made-up events without a display.

union SDL_Event;

namespace qv::app {

// Where the translated events go.
class WindowEventSink {
  public:
    virtual ~WindowEventSink() = default;
    virtual void pointerDown(double stageX, double stageY) = 0;
    virtual void pointerMove(double stageX, double stageY) = 0;
    virtual void pointerUp(double stageX, double stageY) = 0;
    virtual void pointerLeave() = 0; // the mouse left the window, and with it the stage
    virtual void backKey() = 0;
    virtual void deactivate() = 0;
    virtual void activate() = 0;
    virtual void exit() = 0;
};

class WindowEvents {
  public:
    explicit WindowEvents(WindowEventSink& sink) : sink_(sink) {}

    // The window's size in the units of mouse coordinates (not pixels on a high-density screen).
    void setWindowSize(int w, int h);
    // Handles one event; true when the picture must be drawn again (exposed or resized). Focus and
    // minimising only change the state here: settle() reports it.
    bool handle(const SDL_Event& e);
    // Reports going to the background or coming back, once the events at hand are handled. A blip
    // inside one batch (the window hidden and shown again while its renderer starts, focus lost and
    // regained at once) is no change: the game must not pause, or end in its first frames, for it.
    void settle();

    bool minimized() const { return minimized_; }
    bool pressed() const { return pressed_; }

  private:
    void toStage(int x, int y, double* sx, double* sy) const;

    WindowEventSink& sink_;
    int winW_ = 1280, winH_ = 768;
    bool focused_ = true, minimized_ = false, active_ = true;
    bool pressed_ = false;
    double lastX_ = 0, lastY_ = 0; // stage coordinates of the last pointer event
};

} // namespace qv::app
