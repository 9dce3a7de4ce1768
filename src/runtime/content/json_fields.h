#pragma once
// Typed reading of the fields of one package object, reporting every wrong type and unknown key
// against the symbol it belongs to. Internal to the content module.

#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/content/error_list.h"

namespace qv::rt::content {

using json = nlohmann::json;

// Where a field sits: the symbol and the part of it ("child 3 (play_btn), key 2"). The text is only
// put together for an error: a sound package has thousands of parts and no errors.
struct Scope {
    ErrorList* errors;
    std::string_view symbol{};
    const Scope* outer = nullptr;
    std::string_view part{}; // "child", "key", "text", ... ; empty for the symbol itself
    size_t index = 0;        // numbered parts count from 1
    std::string_view name{}; // an instance name or a frame key

    std::string where() const;
    void error(const std::string& message) const;
    Scope inner(std::string_view p, size_t i = 0, std::string_view n = {}) const {
        return Scope{errors, symbol, this, p, i, n};
    }
};

// False (and reported) when j is not an object; else reports each key not in `allowed`.
bool checkObject(const json& j, std::initializer_list<std::string_view> allowed, const Scope& s);

// An integral number that fits an int.
std::optional<int> asInt(const json& j);
// "#rrggbb" (opaque) or "#aarrggbb" as ARGB.
std::optional<uint32_t> parseColor(std::string_view text);

// Each reader leaves `out` as it was when the key is absent, and reports a value of the wrong type.
void readNumber(const json& obj, const char* key, double& out, const Scope& s);
void readInt(const json& obj, const char* key, int& out, const Scope& s);
void readBool(const json& obj, const char* key, bool& out, const Scope& s);
void readString(const json& obj, const char* key, std::string& out, const Scope& s);
void readColor(const json& obj, const char* key, uint32_t& out, const Scope& s);
// A number that must not be negative (sizes, durations).
void readSize(const json& obj, const char* key, double& out, const Scope& s);

} // namespace qv::rt::content
