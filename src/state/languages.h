#pragma once
// The 25 language keys; index k (1..25) selects row k of every per-language table.

#include <array>
#include <string_view>

namespace qv::state {

inline constexpr std::array<std::string_view, 26> kLanguageKeys = {
    "",         "english",    "arabic",    "french",  "german",   "greek",      "italian",
    "polish",   "portuguese", "russian",   "turkish", "chineses", "chineseT",   "danish",
    "japanese", "korean",     "malay",     "spanish", "swedish",  "vietnamese", "dutch",
    "czech",    "Hindi",      "indonesia", "thai",    "hungarian"};

// Index of a language key, 0 when it is none of the 25.
inline int languageIndex(std::string_view key) {
    for (size_t i = 1; i < kLanguageKeys.size(); ++i)
        if (kLanguageKeys[i] == key) return static_cast<int>(i);
    return 0;
}

} // namespace qv::state
