#pragma once
// The application object: activate, deactivate and invoke events, the device back key with the
// prevention of its default action, exit, and the application descriptor.

#include <functional>
#include <string>
#include <vector>

namespace qv::rt {

struct AppDescriptor {
    std::string id = "air.com.quorvane.game";
    std::string versionNumber = "1.0.0";
    std::string name = "Quorvane";
};

struct KeyEvent {
    enum class Key { Back, Menu, Other } key = Key::Other;
    bool defaultPrevented = false;
    void preventDefault() { defaultPrevented = true; }
};

class Application {
  public:
    enum class Event { Activate, Deactivate, Invoke };
    using Handler = std::function<void()>;
    using KeyHandler = std::function<void(KeyEvent&)>;

    AppDescriptor descriptor;

    // Registering the same (event, key) twice registers once.
    void on(Event e, const void* key, Handler h);
    void off(Event e, const void* key);
    void onKeyDown(const void* key, KeyHandler h);
    void offKeyDown(const void* key);

    // Front ends report what the device did.
    void activate() { fire(Event::Activate); }
    void deactivate() { fire(Event::Deactivate); }
    void invoke() { fire(Event::Invoke); }
    // Returns true when a handler prevented the default action (on a phone: leaving the app).
    bool backKey();

    // The game asks to end; the front end ends its loop when it sees this.
    void exit() { exitRequested_ = true; }
    bool exitRequested() const { return exitRequested_; }
    bool active() const { return active_; }

  private:
    void fire(Event e);
    struct Entry {
        Event e;
        const void* key;
        Handler h;
    };
    std::vector<Entry> handlers_;
    std::vector<std::pair<const void*, KeyHandler>> keyHandlers_;
    bool exitRequested_ = false;
    bool active_ = true;
};

} // namespace qv::rt
