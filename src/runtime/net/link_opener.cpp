/*
 * Decides whether a link may leave the game, then records it or hands it to an outside program,
 * logging the outcome either way. The system opener starts a child process per accepted link and
 * keeps its pid; children that have ended are collected at the next open, in the destructor or by
 * a direct call to reap.
 */
#include "runtime/net/link_opener.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "runtime/events/activity_log.h"
#include "runtime/net/url_text.h"

// The program has to declare this itself; it passes the game's environment on to the child.
extern char** environ;

namespace qv::rt {

namespace {

constexpr size_t kMaxLinkBytes = 64 * 1024;

// A refused link may hold anything; its log line must stay one short, printable line.
std::string printable(std::string_view url) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (char c : url.substr(0, 200)) {
        auto b = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass unchanged, so UTF-8 text stays readable; a space becomes %20 and
        // a newline %0A.
        if (b > 0x20 && b != 0x7F) {
            out += c;
        } else {
            out += '%';
            out += hex[b >> 4];
            out += hex[b & 0xF];
        }
    }
    if (url.size() > 200) out += "...";
    return out;
}

bool logged(bool accepted, const std::string& url) {
    logActivity("links", accepted ? url : "refused " + printable(url));
    return accepted;
}

} // namespace

bool isOpenableLink(std::string_view url, const std::vector<std::string>& storeSchemes) {
    if (url.empty() || url.size() > kMaxLinkBytes || hasUnsafeUrlBytes(url)) return false;
    std::string scheme = urlScheme(url);
    std::string_view rest = url.substr(std::min(url.size(), scheme.size() + 1));
    if (scheme == "https" || scheme == "http")
        return rest.size() > 2 && rest.substr(0, 2) == "//" && rest[2] != '/';
    if (scheme == "mailto") return true;
    // A store link needs something after the colon: "market:" alone is refused even when "market"
    // is listed.
    if (scheme.empty() || rest.empty()) return false;
    return std::find(storeSchemes.begin(), storeSchemes.end(), scheme) != storeSchemes.end();
}

bool RecordingLinkOpener::open(const std::string& url) {
    if (!logged(isOpenableLink(url, storeSchemes_), url)) return false;
    opened_.push_back(url);
    return true;
}

SystemLinkOpener::SystemLinkOpener(std::vector<std::string> storeSchemes, std::string program)
    : storeSchemes_(std::move(storeSchemes)), program_(std::move(program)) {}

SystemLinkOpener::~SystemLinkOpener() {
    // Collects without waiting, so a browser still running does not hold up the shutdown.
    reap(false);
}

bool SystemLinkOpener::open(const std::string& url) {
    reap(false);
    if (!isOpenableLink(url, storeSchemes_)) return logged(false, url);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child gets an empty input, so it cannot read from the game's terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    std::string program = program_;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // Looks the program up in PATH. A zero result means that it was started, not that the link was
    // shown.
    int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        logActivity("links", "failed " + url);
        return false;
    }
    children_.push_back(pid);
    return logged(true, url);
}

size_t SystemLinkOpener::reap(bool wait) {
    std::vector<pid_t> running;
    for (pid_t pid : children_) {
        int status = 0;
        pid_t r;
        do
            r = waitpid(pid, &status, wait ? 0 : WNOHANG);
        while (r < 0 && errno == EINTR);
        // Zero comes back only without waiting, for a child still running; a collected child or an
        // error takes the pid off the list.
        if (r == 0) running.push_back(pid);
    }
    children_ = std::move(running);
    return children_.size();
}

} // namespace qv::rt
