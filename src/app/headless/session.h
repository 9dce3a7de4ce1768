#pragma once
// One run of the driver over one host: executes lines, keeps the pointer, knows when to stop.

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_host.h"
#include "runtime/input/pointer_router.h"

namespace qv::app::headless {

// A command that cannot be done as written; the message follows "error: LINE: ".
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Session {
  public:
    Session(GameHost& host, std::ostream& out);

    // Runs one script line (1-based number for error lines).
    void runLine(int lineNo, std::string_view line);
    // The application exited: no further line runs.
    bool finished() const;
    bool failed() const { return failed_; }

  private:
    using Args = std::vector<std::string>;

    void dispatch(const Args& a);

    // clock
    void wait(const Args& a);
    void until(const Args& a);
    void untilField(const Args& a);
    // Steps frame by frame until `holds` or `ms` have passed, printing the outcome.
    void stepUntil(double ms, const std::function<bool()>& holds);

    // pointer
    struct Aim {
        rt::ClipRef clip;
        rt::Point at;
        std::string miss; // why the press would not reach the clip, "" when it would
    };
    Aim aimAt(const std::string& path);
    rt::Point centreOf(const std::string& path);
    void tap(const Args& a);
    void press(const Args& a);
    void release(const Args& a);
    void drag(const Args& a);
    void pointer(const Args& a);

    // device
    void key(const Args& a);
    void app(const Args& a);

    // queries and services
    void show(const Args& a);
    void tree(const Args& a);
    void get(const Args& a);
    void record(const Args& a);
    void log(const Args& a);
    void service(const Args& a);
    void screenshot(const Args& a);

    rt::ClipRef clipAt(const std::string& path);

    GameHost& host_;
    std::ostream& out_;
    rt::PointerRouter router_;
    bool failed_ = false;
};

// Argument helpers shared by the command files.
void expectArgs(const std::vector<std::string>& a, size_t min, size_t max, const char* usage);
double parseNumber(const std::string& s, const char* what);
double parseMs(const std::string& s);

} // namespace qv::app::headless
