#pragma once
// What a reader or writer of outside text hands back: a value, or the reason it has none. Bad input is
// ordinary here (feeds, downloads, saves from another device), so it never arrives as an exception.

#include <string>
#include <utility>

namespace qv::rt {

template <class T> struct TextResult {
    T value{};
    std::string error; // empty on success

    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }

    static TextResult success(T v) { return TextResult{std::move(v), {}}; }
    static TextResult failure(std::string why) {
        TextResult r;
        r.error = why.empty() ? std::string("failed") : std::move(why);
        return r;
    }
};

} // namespace qv::rt
