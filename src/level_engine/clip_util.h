#pragma once
// Small clip helpers of the engine: every one of them takes a missing clip in its stride, since a
// level file that lacks a child is traced, not a crash.

#include <string>

#include "runtime/display/clip.h"

namespace qv::level_engine {

inline void show(const rt::ClipRef& c, bool visible) {
    if (c) c->setVisible(visible);
}
inline void stopAt(const rt::ClipRef& c, int frame) {
    if (c) c->gotoAndStop(frame);
}
inline void playFrom(const rt::ClipRef& c, int frame) {
    if (c) c->gotoAndPlay(frame);
}
inline void setText(const rt::ClipRef& c, const std::string& text) {
    if (c) c->setText(text);
}
// A localised clip goes to the frame of the language; a language it has no frame for leaves it as it is.
inline void showLanguage(const rt::ClipRef& c, const std::string& language) {
    if (c && c->frameOfLabel(language) > 0) c->gotoAndStop(language);
}
inline int lastIndex(const rt::Clip& c) {
    return c.totalFrames() - 1;
}

} // namespace qv::level_engine
