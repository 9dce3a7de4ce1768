#pragma once
// The 25 language keys; index k (1..25) selects row k of every per-language table.

#include <string_view>

#include "level_api/language_keys.h"

namespace qv::state {

using level_api::kLanguageKeys;

// Index of a language key, 0 when it is none of the 25.
inline int languageIndex(std::string_view key) {
    for (size_t i = 1; i < kLanguageKeys.size(); ++i)
        if (kLanguageKeys[i] == key) return static_cast<int>(i);
    return 0;
}

} // namespace qv::state
