/*
 * Moves or sets the clock, but only after the argument count and number have been checked, so a
 * refused command leaves it unchanged.
 */
#include "app/program/service_clock.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "services/wall_clock.h"

namespace qv::app {

namespace {
// Requiring end to reach the terminator refuses "5s", errno catches overflow such as 1e999, and
// isfinite refuses a typed "inf" or "nan".
bool parseNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtod(text.c_str(), &end);
    return errno == 0 && end && *end == '\0' && std::isfinite(out);
}
} // namespace

std::string scriptClock(svc::WallClock& clock, const std::vector<std::string>& a) {
    const char* usage = "usage: service clock advance SECONDS | set EPOCH_MS";
    double v = 0;
    if (a.size() != 3 || !parseNumber(a[2], v)) return usage;
    if (a[1] == "advance") {
        clock.advance(v);
        return "";
    }
    if (a[1] == "set") {
        if (v < 0) return "set needs milliseconds since 1970, not before";
        clock.set(v);
        return "";
    }
    return usage;
}

} // namespace qv::app
