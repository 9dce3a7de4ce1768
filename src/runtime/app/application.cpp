/*
 * Keeps handlers under caller-chosen keys and calls them in the order they were registered. Each
 * round runs on copies, so a handler may add or remove entries while it runs.
 */
#include "runtime/app/application.h"

#include <algorithm>

namespace qv::rt {

// The first registration wins; to replace a handler, call off before on.
void Application::on(Event e, const void* key, Handler h) {
    for (auto& x : handlers_)
        if (x.e == e && x.key == key) return;
    handlers_.push_back(Entry{e, key, std::move(h)});
}

void Application::off(Event e, const void* key) {
    handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(),
                                   [&](const Entry& x) { return x.e == e && x.key == key; }),
                    handlers_.end());
}

void Application::onKeyDown(const void* key, KeyHandler h) {
    for (auto& x : keyHandlers_)
        if (x.first == key) return;
    keyHandlers_.emplace_back(key, std::move(h));
}

void Application::offKeyDown(const void* key) {
    keyHandlers_.erase(
        std::remove_if(keyHandlers_.begin(), keyHandlers_.end(), [&](auto& x) { return x.first == key; }),
        keyHandlers_.end());
}

void Application::fire(Event e) {
    // Updated before the handlers run, so active() already gives them the new state.
    if (e == Event::Activate) active_ = true;
    if (e == Event::Deactivate) active_ = false;
    std::vector<Handler> hs;
    for (auto& x : handlers_)
        if (x.e == e) hs.push_back(x.h);
    for (auto& h : hs)
        h();
}

// Every handler gets the same event, even after one has prevented the default.
bool Application::backKey() {
    KeyEvent ev;
    ev.key = KeyEvent::Key::Back;
    auto hs = keyHandlers_;
    for (auto& [k, h] : hs)
        h(ev);
    return ev.defaultPrevented;
}

} // namespace qv::rt
