#pragma once
// The 25 language keys, the values of the shell's `Language` that a level's localised clips are
// labelled with; index k (1..25) selects row k of every per-language table. Shell and level share them.

#include <array>
#include <string_view>

namespace qv::level_api {

inline constexpr std::array<std::string_view, 26> kLanguageKeys = {
    "",         "english",    "arabic",    "french",  "german",   "greek",      "italian",
    "polish",   "portuguese", "russian",   "turkish", "chineses", "chineseT",   "danish",
    "japanese", "korean",     "malay",     "spanish", "swedish",  "vietnamese", "dutch",
    "czech",    "Hindi",      "indonesia", "thai",    "hungarian"};

} // namespace qv::level_api
