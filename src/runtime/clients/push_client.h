#pragma once
// The push-notification client: the player's authorisation, the device's registration with the
// cloud-messaging back-end, the notification categories and channels the game declares, and the
// events of arriving and chosen notifications. Notifications are composed by the back-end; the game
// shows nothing of its own.

#include <functional>
#include <string>
#include <vector>

namespace qv::rt {

enum class PushAuthorisation { NotDetermined, Denied, Authorised };

// "undetermined", "denied", "authorised".
const char* authorisationName(PushAuthorisation a);

struct PushAction {
    std::string id;
    std::string title;
    bool destructive = false;
};

struct PushCategory {
    std::string id;
    std::vector<PushAction> actions;
};

struct PushChannel {
    std::string id;
    std::string name;
};

// What the client is set up with.
struct PushService {
    bool sandboxMode = false;
    bool showWhenActive = true; // show notifications while the application is in front
    std::vector<PushCategory> categories;
    std::vector<PushChannel> channels;
};

// A notification, as it arrived or as the player chose it. The payload is the back-end's and may
// carry anything: it is no text for the screen or a log.
struct PushNotification {
    std::string type;     // "notification" or "selected"
    std::string appState; // "active", "background" or "inactive"
    bool startup = false; // it launched the application
    std::string payload;
};

struct PushActionChoice {
    std::string actionId;
    std::string appState;
    bool startup = false;
    std::string payload;
};

struct PushGroup {
    std::string key;
    std::string appState;
    bool startup = false;
    std::vector<std::string> payloads;
};

// The events of a registered client. The token and the registration id are the device's address at
// the back-end: secrets that are neither shown, logged nor stored.
struct PushEvents {
    std::function<void()> registering;
    std::function<void(const std::string& token)> registerSuccess;
    std::function<void(const std::string& registrationId)> registrationChanged;
    std::function<void(const std::string& why)> registerFailed;
    std::function<void(const std::string& why)> error;
    std::function<void(const PushNotification&)> notification;
    std::function<void(const PushNotification&)> notificationSelected;
    std::function<void(const PushActionChoice&)> action;
    std::function<void(const PushGroup&)> groupSelected;
};

class PushClient {
  public:
    virtual ~PushClient() = default;
    // The common core that the platform's service clients share; once, before anything else.
    virtual void initCore() = 0;
    virtual bool supported() const = 0;
    // The cloud-messaging back-end is available on this device.
    virtual bool serviceSupported() const = 0;
    virtual void setup(const PushService& service) = 0;
    virtual void setAuthorisationListener(std::function<void(PushAuthorisation)> fn) = 0;
    virtual void setEvents(PushEvents events) = 0;
    virtual PushAuthorisation authorisationStatus() const = 0;
    // The system asks the player; the answer comes later through the authorisation listener.
    virtual void requestAuthorisation() = 0;
    virtual void registerDevice() = 0;
};

} // namespace qv::rt
