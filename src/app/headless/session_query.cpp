// show, tree, get, record, log, service, screenshot, and the device's key and application events.

#include <algorithm>
#include <array>

#include "app/headless/clip_report.h"
#include "app/headless/json_text.h"
#include "app/headless/session.h"
#include "app/render/renderer.h"
#include "runtime/events/activity_log.h"

namespace qv::app::headless {

// The counts given to expectArgs leave out the command word at a[0], so the first argument is
// a[1]. The path is passed on as typed, next to the clip it resolves to.
void Session::show(const Args& a) {
    expectArgs(a, 1, 1, "show PATH");
    out_ << showLine(*clipAt(a[1]), a[1]) << '\n';
}

void Session::tree(const Args& a) {
    expectArgs(a, 0, 1, "tree [PATH]");
    // Without a path the tree starts from ".", which clipAt resolves like a typed one.
    std::string path = a.size() > 1 ? a[1] : ".";
    writeTree(out_, *clipAt(path), path);
}

void Session::get(const Args& a) {
    expectArgs(a, 1, 1, "get NAME");
    // The result is tested for presence, not content, so a field whose JSON is the text null
    // prints as NAME=null.
    auto json = host_.fieldJson(a[1]);
    if (!json) throw CommandError("unknown field: " + a[1]);
    out_ << a[1] << '=' << oneLineJson(*json) << '\n';
}

void Session::record(const Args& a) {
    expectArgs(a, 0, 0, "record");
    out_ << oneLineJson(host_.recordJson()) << '\n';
}

void Session::log(const Args& a) {
    static constexpr std::array<const char*, 8> kinds = {"sounds", "requests", "analytics", "ads",
                                                         "games",  "push",     "links",     "trace"};
    expectArgs(a, 1, 1, "log sounds|requests|analytics|ads|games|push|links|trace");
    // Checked before the log is read, so a mistyped kind fails the line and can't be mistaken for
    // a kind without events, which prints nothing.
    if (std::none_of(kinds.begin(), kinds.end(), [&](const char* k) { return a[1] == k; }))
        throw CommandError("unknown log kind: " + a[1]);
    for (const std::string& line : rt::ActivityLog::instance().take(a[1])) {
        // One event a line, whatever the event's own text holds.
        for (char c : line) {
            if (c == '\n')
                out_ << "\\n";
            else if (c == '\r')
                out_ << "\\r";
            else
                out_ << c;
        }
        out_ << '\n';
    }
}

void Session::service(const Args& a) {
    if (a.size() < 2) throw CommandError("usage: service NAME SETTING ...");
    // Drops the command word, so the service name comes first: service ads load 500 hands over
    // ads, load, 500. An empty answer means success; other text becomes the error message.
    std::string answer = host_.service(Args(a.begin() + 1, a.end()));
    if (!answer.empty()) throw CommandError(answer);
}

void Session::screenshot(const Args& a) {
    expectArgs(a, 1, 1, "screenshot FILE.png");
    std::string error;
    // The file name stands in when the renderer gives no reason, so the message is never bare.
    if (!renderStageToPng(host_.stage(), a[1], &error))
        throw CommandError("screenshot failed: " + (error.empty() ? a[1] : error));
}

void Session::key(const Args& a) {
    expectArgs(a, 1, 1, "key back");
    if (a[1] != "back") throw CommandError("unknown key: " + a[1]);
    host_.application().backKey();
}

void Session::app(const Args& a) {
    expectArgs(a, 1, 1, "app deactivate|activate|invoke|exit");
    rt::Application& application = host_.application();
    const std::string& what = a[1];
    if (what == "deactivate")
        application.deactivate();
    else if (what == "activate")
        application.activate();
    else if (what == "invoke")
        application.invoke();
    else if (what == "exit")
        application.exit(); // the run ends after this line
    else
        throw CommandError("usage: app deactivate|activate|invoke|exit");
}

} // namespace qv::app::headless
