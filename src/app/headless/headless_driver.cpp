/*
 * Runs a script of commands against the game, one line at a time. runHeadless reads a line and
 * hands it to a Session, whose runLine splits it into words, dispatches on the first and reports
 * errors. Commands signal bad input by throwing CommandError, which the helpers at the end also
 * use; runLine catches it, so a failed line marks the run as failed but does not stop it. The
 * result is 0 for a clean run, 1 when some line failed and 2 when a line was too long.
 */
#include "app/headless/headless_driver.h"

#include <cmath>
#include <iostream>
#include <string>

#include "app/headless/clip_paths.h"
#include "app/headless/script_tokens.h"
#include "app/headless/session.h"

namespace qv::app {

int runHeadless(GameHost& host, std::istream& script) {
    return runHeadless(host, script, std::cout);
}

namespace {

// No command comes near this; a stream without line breaks (a device, a binary file) is no script.
constexpr size_t kMaxLineBytes = 64u << 10;

enum class LineRead { Line, End, TooLong };

// Takes characters straight from the stream's buffer, so the end shows as eof from sbumpc and not
// in the stream's flags. A last line without a line break still counts as a line; the next call
// then reports End.
LineRead readLine(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf* buf = in.rdbuf();
    for (;;) {
        int c = buf->sbumpc();
        if (c == std::char_traits<char>::eof()) return line.empty() ? LineRead::End : LineRead::Line;
        if (c == '\n') return LineRead::Line;
        // Tested after the line break, so a line of exactly 65536 bytes passes and one more byte
        // is refused.
        if (line.size() == kMaxLineBytes) return LineRead::TooLong;
        line.push_back(static_cast<char>(c));
    }
}

} // namespace

int runHeadless(GameHost& host, std::istream& script, std::ostream& out) {
    headless::Session session(host, out);
    std::string line;
    int lineNo = 0;
    // Asked before each read, so once the application has requested its exit the remaining lines
    // are left unread.
    while (!session.finished()) {
        LineRead r = readLine(script, line);
        if (r == LineRead::End) break;
        if (r == LineRead::TooLong) {
            // lineNo still counts the lines already run, hence the + 1 for the one that failed.
            out << "error: " << lineNo + 1 << ": a line longer than " << kMaxLineBytes
                << " bytes ends the script\n";
            out.flush();
            return 2;
        }
        session.runLine(++lineNo, line);
    }
    out.flush();
    return session.failed() ? 1 : 0;
}

} // namespace qv::app

namespace qv::app::headless {

Session::Session(GameHost& host, std::ostream& out) : host_(host), out_(out), router_(host.stage()) {}

bool Session::finished() const {
    return host_.application().exitRequested();
}

void Session::runLine(int lineNo, std::string_view line) {
    TokenizedLine t = tokenizeLine(line);
    std::string error = t.error;
    // Blank lines run nothing but keep their number. dispatch reads the first word unchecked, so
    // it must not be called without words.
    if (error.empty() && !t.words.empty()) {
        try {
            dispatch(t.words);
        } catch (const CommandError& e) {
            error = e.what();
        } catch (const std::exception& e) {
            // The game threw under this command: the run goes on, the line fails.
            error = std::string("failed: ") + e.what();
        } catch (...) {
            error = "failed";
        }
    }
    if (!error.empty()) {
        failed_ = true;
        out_ << "error: " << lineNo << ": " << error << '\n';
    }
    // A driving process reads the answers as they come.
    out_.flush();
}

void Session::dispatch(const Args& a) {
    using Command = void (Session::*)(const Args&);
    static const std::pair<const char*, Command> commands[] = {
        {"wait", &Session::wait},
        {"until", &Session::until},
        {"until-field", &Session::untilField},
        {"tap", &Session::tap},
        {"press", &Session::press},
        {"release", &Session::release},
        {"drag", &Session::drag},
        {"pointer", &Session::pointer},
        {"key", &Session::key},
        {"app", &Session::app},
        {"show", &Session::show},
        {"tree", &Session::tree},
        {"get", &Session::get},
        {"record", &Session::record},
        {"log", &Session::log},
        {"service", &Session::service},
        {"screenshot", &Session::screenshot},
    };
    // Names must match exactly, including case; each handler receives the command name as a[0].
    for (auto& [name, fn] : commands)
        if (a[0] == name) return (this->*fn)(a);
    throw CommandError("unknown command: " + a[0]);
}

// For commands that need an existing clip: a path that leads nowhere becomes a CommandError
// carrying the resolver's message.
rt::ClipRef Session::clipAt(const std::string& path) {
    Resolved r = resolvePath(host_.document(), path);
    if (!r.clip) throw CommandError(r.error);
    return r.clip;
}

void expectArgs(const std::vector<std::string>& a, size_t min, size_t max, const char* usage) {
    // The command name is not counted, so min 1 and max 2 accept two or three words in all.
    size_t n = a.size() - 1;
    if (n < min || n > max) throw CommandError(std::string("usage: ") + usage);
}

double parseNumber(const std::string& s, const char* what) {
    size_t used = 0;
    double v = 0;
    try {
        v = std::stod(s, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // The whole word must be a number: for "12px" stod uses 2 of 4 characters, so it is refused.
    // stod also reads "nan" and "inf", which the isfinite test rejects, and an overflow such as
    // "1e999" throws and ends here with used at 0.
    if (used == 0 || used != s.size() || !std::isfinite(v))
        throw CommandError(std::string("bad ") + what + ": " + s);
    return v;
}

double parseMs(const std::string& s) {
    // A week of game time at most: a typo of a few digits must not spin the loop for hours.
    constexpr double kMaxMs = 7.0 * 24 * 3600 * 1000;
    double v = parseNumber(s, "milliseconds");
    // Both ends are allowed: 0 and 604800000.
    if (v < 0 || v > kMaxMs) throw CommandError("milliseconds out of range: " + s);
    return v;
}

} // namespace qv::app::headless
