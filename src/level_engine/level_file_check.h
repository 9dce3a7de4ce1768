#pragma once
// What the engine asks of a level file, checked before the level is handed over: the record, the
// document and its controller, the labels and children of the level clip, the character clip's labels
// and sub-clips, cue positions inside their sub-clips, the countdown bar's 180 steps and every sound.
// A file that fails is a load error (the loading page's notice and retry), never a crash in play.

#include <string>
#include <vector>

#include "level_engine/level_variant.h"
#include "runtime/content/class_domain.h"
#include "runtime/content/package.h"

namespace qv::level_engine {

// `domain` is the one the package was loaded into (its parents answer first, as in play); `fileLevel`
// is the number the file is named after, which its record must name too. Returns the problems, one
// line each; empty when the level can be played.
std::vector<std::string> checkLevelFile(const rt::Package& package, const rt::ClassDomain& domain,
                                        int fileLevel, const VariantRegistry* variants = nullptr);

} // namespace qv::level_engine
