#pragma once
// The one-line description of a clip that `show` and `tree` print:
//   PATH visible=0|1 frame=N frames=N label=L playing=0|1 x=X y=Y alpha=A text="..."
// Scripts and outside checks parse these lines, so the format does not change.

#include <ostream>
#include <string>

#include "runtime/display/clip.h"

namespace qv::app::headless {

// Integers without decimals, else at most three decimals with trailing zeros dropped; never "-0".
std::string compactNumber(double v);

// Quotes text for one line: \" \\ \n \r \t, and other control characters as \u00XX.
std::string escapeText(const std::string& text);

std::string showLine(const rt::Clip& clip, const std::string& path);

// The clip's line, then its children's in depth order, two more spaces of indent a level.
void writeTree(std::ostream& out, const rt::Clip& clip, const std::string& path, int depth = 0);

} // namespace qv::app::headless
