#pragma once
// Splits one line of a driver script into words. A word may be quoted to hold spaces: "..." takes
// \" and \\ (and \n, \t) as escapes, '...' is taken literally.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::app::headless {

struct TokenizedLine {
    std::vector<std::string> words;
    std::string error; // not empty when the line cannot be split (an unclosed quote)
};

// Blank lines and comments (first non-blank character '#') give no words and no error.
TokenizedLine tokenizeLine(std::string_view line);

} // namespace qv::app::headless
