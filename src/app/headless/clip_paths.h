#pragma once
// Driver paths: instance names joined by '.' from the shell document ("." is the document itself).
// Each name is looked up as a child first, then as a named reference; "#N" is the child at depth
// index N, which is how the tree prints unnamed children.

#include <string>
#include <string_view>

#include "runtime/display/clip.h"

namespace qv::app::headless {

struct Resolved {
    rt::ClipRef clip;  // null when the path leads nowhere
    std::string error; // why, when clip is null
};

Resolved resolvePath(const rt::ClipRef& document, std::string_view path);

// How the tree names a child: its instance name, or "#index" when it has none.
std::string childSegment(const rt::Clip& child, int index);

// Joins a child segment onto a parent's path ("." + name gives just name).
std::string joinPath(const std::string& parent, const std::string& segment);

// The path of a clip as the tree would print it. A clip outside the document is named from the
// stage's root with the prefix "(stage)" (or "(off stage)" when no stage holds it): no script path
// addresses it, but a reader can follow it.
std::string pathOf(const rt::Clip& clip, const rt::Clip& document);

} // namespace qv::app::headless
