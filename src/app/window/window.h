#pragma once
// The windowed front end: a resizable window of 1280 x 768 showing the stage scaled to fill it, the
// mouse as the finger, Escape as the device back key, focus and minimising as the background, closing
// as exit.

#include "app/game_host.h"

namespace qv::app {

// Runs the game in a window until it asks to exit; 0 then, 1 with a message on standard error when no
// window can be opened.
int runWindow(GameHost& host);

} // namespace qv::app
