// The window's events as the game sees them, from made-up SDL events: no display needed.

#include "app/window/window_events.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv::app {
namespace {

// Turns each call into a word of one string, so a single comparison checks which calls came, how
// often, in what order and with what coordinates.
class Recorder : public WindowEventSink {
  public:
    std::string log;
    void pointerDown(double x, double y) override { add("down", x, y); }
    void pointerMove(double x, double y) override { add("move", x, y); }
    void pointerUp(double x, double y) override { add("up", x, y); }
    void pointerLeave() override { add("leave"); }
    void backKey() override { add("back"); }
    void deactivate() override { add("deactivate"); }
    void activate() override { add("activate"); }
    void exit() override { add("exit"); }

  private:
    void add(const std::string& s) { log += (log.empty() ? "" : " ") + s; }
    void add(const std::string& s, double x, double y) {
        // Rounded to the nearest whole number before the cast: a scaled 191.9999 is logged as 192,
        // where the cast alone would give 191.
        add(s + "(" + std::to_string(static_cast<int>(std::lround(x))) + "," +
            std::to_string(static_cast<int>(std::lround(y))) + ")");
    }
};

// d1 and d2 carry the new width and height for a size change; the other window events used here
// leave them 0.
SDL_Event windowEvent(Uint8 what, int d1 = 0, int d2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = d1;
    e.window.data2 = d2;
    return e;
}

SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event key(SDL_Keycode k, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

class WindowEventsTest : public ::testing::Test {
  protected:
    // Declared before events, which is constructed with it.
    Recorder rec;
    WindowEvents events{rec};
};

TEST_F(WindowEventsTest, MouseIsScaledToTheStageInBothDirections) {
    // No size has been reported yet, so the point passes unchanged, as in a window of the stage's
    // own 1280x768.
    events.handle(button(SDL_MOUSEBUTTONDOWN, 640, 384));
    EXPECT_TRUE(events.handle(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 640, 768)));
    // At 640x768 only x is doubled: (320, 192) becomes (640, 192), and the window's far corner
    // (640, 768) becomes (1280, 768).
    events.handle(motion(320, 192));
    events.handle(button(SDL_MOUSEBUTTONUP, 640, 768));
    EXPECT_EQ(rec.log, "down(640,384) move(640,192) up(1280,768)");
}

TEST_F(WindowEventsTest, TheMouseLeavingTheWindowLeavesTheStage) {
    events.handle(button(SDL_MOUSEBUTTONDOWN, 640, 384));
    EXPECT_FALSE(events.handle(windowEvent(SDL_WINDOWEVENT_LEAVE)));
    // Leaving is reported by itself; no "up" is made for the button still held.
    EXPECT_EQ(rec.log, "down(640,384) leave");
}

TEST_F(WindowEventsTest, OnlyTheLeftButtonIsTheFinger) {
    events.handle(button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
    events.handle(button(SDL_MOUSEBUTTONUP, 10, 10, SDL_BUTTON_RIGHT));
    events.handle(button(SDL_MOUSEBUTTONUP, 10, 10)); // a release without its press
    EXPECT_EQ(rec.log, "");
}

TEST_F(WindowEventsTest, BackgroundAndForeground) {
    using Batch = std::vector<Uint8>; // events handled together, then settled
    // handle() only notes the changes and settle() acts on where they ended. Lost and gained focus
    // in one batch cancel out, but in two batches they give a deactivation and an activation. In
    // the third case focus returns while the window is still minimised, so no "activate" follows.
    struct Case {
        std::vector<Batch> batches;
        const char* want;
    } cases[] = {
        {{{SDL_WINDOWEVENT_FOCUS_LOST}, {SDL_WINDOWEVENT_FOCUS_GAINED}}, "deactivate activate"},
        // Minimising also takes the focus: one deactivation, and one activation on the way back.
        {{{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST},
          {SDL_WINDOWEVENT_RESTORED},
          {SDL_WINDOWEVENT_FOCUS_GAINED}},
         "deactivate activate"},
        {{{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}, {SDL_WINDOWEVENT_FOCUS_GAINED}},
         "deactivate"},
        // What a window goes through while its renderer starts is no trip to the background.
        {{{SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN,
           SDL_WINDOWEVENT_FOCUS_GAINED}},
         ""},
        {{{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}}, ""},
    };
    for (auto& c : cases) {
        // A new pair for each case, because focus, minimised state and log would otherwise carry
        // over.
        Recorder r;
        WindowEvents ev(r);
        for (auto& batch : c.batches) {
            for (Uint8 what : batch)
                ev.handle(windowEvent(what));
            ev.settle();
        }
        EXPECT_EQ(r.log, c.want) << c.want;
    }
}

TEST_F(WindowEventsTest, PressEndsWhenTheWindowGoesToTheBackground) {
    events.handle(button(SDL_MOUSEBUTTONDOWN, 100, 200));
    events.handle(motion(110, 210));
    events.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    events.settle();
    events.handle(button(SDL_MOUSEBUTTONUP, 300, 300)); // already released
    // The press is released at the last known point (110, 210), before the deactivation. The real
    // release at (300, 300) then finds nothing pressed and adds nothing.
    EXPECT_EQ(rec.log, "down(100,200) move(110,210) up(110,210) deactivate");
    EXPECT_FALSE(events.pressed());
}

TEST_F(WindowEventsTest, EscapeIsTheBackKeyOncePerPress) {
    events.handle(key(SDLK_ESCAPE));
    events.handle(key(SDLK_ESCAPE, true));
    events.handle(key(SDLK_a));
    events.handle(key(SDLK_AC_BACK));
    // One "back" from the first Escape and one from SDLK_AC_BACK; the auto-repeat and the letter
    // key give none.
    EXPECT_EQ(rec.log, "back back");
}

TEST_F(WindowEventsTest, ClosingIsExit) {
    events.handle(windowEvent(SDL_WINDOWEVENT_CLOSE));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    events.handle(quit);
    // Each of the two events yields its own "exit"; they are not merged into one.
    EXPECT_EQ(rec.log, "exit exit");
}

} // namespace
} // namespace qv::app
