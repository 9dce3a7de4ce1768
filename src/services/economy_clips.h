#pragma once
// Small clip helpers the economy's services share: quiet lookups along a path, showing, texts, and
// the HUD's floating coin number.

#include <string>
#include <string_view>

#include "runtime/display/clip.h"
#include "services/service_host.h"

namespace qv::svc::clips {

// root.a.b.c, null as soon as a step is missing.
rt::ClipRef at(const rt::ClipRef& root, std::string_view path);
void show(const rt::ClipRef& c, bool on);
bool shown(const rt::ClipRef& c);
void setText(const rt::ClipRef& c, const std::string& text);
void playFrom(const rt::ClipRef& c, int frame);
// The spinner of a video button: shown and turning from frame 2.
void startSpinner(const rt::ClipRef& spinner);

// The shell's current frame label ("Title", "gameselection", "game page", ...).
std::string shellLabel(ServiceHost& host);
// The running level's lose panel (gameMc.Failmsg) and whether it shows.
rt::ClipRef losePanel(ServiceHost& host);
bool loseShown(ServiceHost& host);
// The running level clip's label, "" without a level.
std::string levelLabel(ServiceHost& host);
// "-5" or "-3" floats over the level's HUD, unless the level clip rests where no HUD plays.
void floatCoins(ServiceHost& host, const std::string& text);
// A rewarded video can be asked for: only then does a video button start its spinner.
bool videosOffered(ServiceHost& host);

} // namespace qv::svc::clips
