#include "app/program/service_games.h"

#include <cstdlib>

#include "runtime/storage/atomic_file.h"
#include "services/cloud_save.h"

namespace qv::app {

namespace {

constexpr const char* kUsage =
    "usage: service games available|unavailable|outdated|slow MS|signin accept|refuse|signed-in|signed-out|"
    "snapshot FILE|missing|unreadable|readable|conflict FILE|listing ok|fail|create ok|fail|"
    "save ok|error|conflict|latency MS";

// Accepts 0 up to seven days, which is 604800000 ms. Writing the test as !(v >= 0) also refuses
// NaN, for which every comparison is false, and infinity fails the upper bound. On failure out is
// left untouched.
bool readMs(const std::string& text, double& out) {
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || !(v >= 0) || v > 7 * 24 * 3600e3) return false;
    out = v;
    return true;
}

// A scenario's cloud save, put on the stand-in's server as the snapshot the game uses.
std::string snapshotFromFile(rt::StandInGames& games, const std::string& file, bool conflict) {
    rt::FileContent c = rt::readWholeFile(file, rt::StandInGames::kMaxSnapshotBytes + 1);
    if (!c.ok()) return "cannot read " + file;
    const std::string name = svc::CloudSave::kSnapshotName;
    bool ok = conflict ? games.putConflict(name, c.bytes) : games.putSnapshot(name, c.bytes);
    return ok ? "" : "the service refuses " + file;
}

std::string scriptSnapshot(rt::StandInGames& games, const std::vector<std::string>& a) {
    if (a.size() < 3) return kUsage;
    auto& s = games.script();
    const std::string& what = a[2];
    // Handled before the three-argument check below because it alone takes a fourth argument, the
    // file.
    if (what == "conflict") {
        if (a.size() != 4) return "snapshot conflict needs a file";
        return snapshotFromFile(games, a[3], true);
    }
    if (a.size() != 3) return kUsage;
    if (what == "missing") {
        games.removeSnapshot(svc::CloudSave::kSnapshotName);
    } else if (what == "unreadable") {
        // Only the open-error flag changes; the stored snapshot stays, so `readable` brings it
        // back into use.
        s.openError = true;
    } else if (what == "readable") {
        s.openError = false;
    } else {
        // Any other word is a file name. A file that is really called "missing" has to be given as
        // "./missing".
        return snapshotFromFile(games, what, false);
    }
    return "";
}

} // namespace

std::string scriptGames(rt::StandInGames& games, const std::vector<std::string>& a) {
    if (a.size() < 2) return kUsage;
    auto& s = games.script();
    const std::string& what = a[1];
    // A wrong word or count makes this false and the command falls through. `signin maybe` matches
    // no branch, reaches the two-argument check with three arguments and gets the usage text.
    auto oneOf = [&](const char* x, const char* y) { return a.size() == 3 && (a[2] == x || a[2] == y); };
    // Must come before the general count checks, since snapshot commands have their own counts.
    if (what == "snapshot") return scriptSnapshot(games, a);
    if (what == "slow" || what == "latency") {
        double ms = 0;
        if (a.size() != 3 || !readMs(a[2], ms)) return "service games " + what + " needs a time in ms";
        (what == "slow" ? s.initMs : s.latencyMs) = ms;
        return "";
    }
    if (what == "signin" && oneOf("accept", "refuse")) {
        s.signInAccepts = a[2] == "accept";
        return "";
    }
    if (what == "listing" && oneOf("ok", "fail")) {
        s.listFails = a[2] == "fail";
        return "";
    }
    if (what == "create" && oneOf("ok", "fail")) {
        s.createFails = a[2] == "fail";
        return "";
    }
    if (what == "save" && a.size() == 3) {
        if (a[2] == "ok")
            s.saveResult = rt::SnapshotSave::Ok;
        else if (a[2] == "error")
            s.saveResult = rt::SnapshotSave::Error;
        else if (a[2] == "conflict")
            s.saveResult = rt::SnapshotSave::Conflict;
        else
            return kUsage;
        return "";
    }
    if (a.size() != 2) return kUsage;
    if (what == "available")
        s.availabilityCode = rt::GamesAvailability::kSuccess;
    else if (what == "unavailable")
        s.availabilityCode = rt::GamesAvailability::kInvalid;
    else if (what == "outdated")
        s.availabilityCode = rt::GamesAvailability::kUpdateRequired;
    else if (what == "signed-in")
        games.setAccount(true);
    else if (what == "signed-out")
        games.setAccount(false);
    else
        return kUsage;
    return "";
}

} // namespace qv::app
