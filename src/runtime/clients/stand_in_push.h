#pragma once
// The push client's local stand-in. The authorisation lasts between launches as the system would keep
// it, in "push_status.json" of the storage folder; nothing else is kept, the device token least of all.
// A request for authorisation is answered after a moment by the "player" as the settings say, and a
// registration succeeds or fails likewise. The automation driver can also deliver notifications,
// action choices and group selections as the back-end would. Every call and event goes to the activity
// log ("push"), with no token, registration id or payload in it.

#include <filesystem>
#include <string>

#include "runtime/clients/push_client.h"
#include "runtime/events/event_loop.h"

namespace qv::rt {

struct PushSettings {
    bool supported = true;
    bool serviceSupported = true;
    enum class Answer { Grant, Deny, None } answer = Answer::Grant; // to a request for authorisation
    double answerMs = 1500;
    enum class Registration { Succeeds, Fails, Errs } registration = Registration::Succeeds;
    double registerMs = 500;
};

class StandInPush final : public PushClient {
  public:
    static constexpr const char* kFileName = "push_status.json";

    StandInPush(EventLoop& loop, std::filesystem::path storageDir);
    ~StandInPush() override;

    PushSettings settings;

    void initCore() override;
    bool supported() const override { return settings.supported; }
    bool serviceSupported() const override { return settings.serviceSupported; }
    void setup(const PushService& service) override;
    void setAuthorisationListener(std::function<void(PushAuthorisation)> fn) override {
        authListener_ = std::move(fn);
    }
    void setEvents(PushEvents events) override { events_ = std::move(events); }
    PushAuthorisation authorisationStatus() const override;
    void requestAuthorisation() override;
    void registerDevice() override;

    // The player changed the permission in the system's settings; saved, and reported to a listener.
    void setAuthorisation(PushAuthorisation a);

    // What the back-end sends. False (and nothing delivered) unless the device is registered.
    bool deliver(const PushNotification& n);
    bool deliverAction(const PushActionChoice& a);
    bool deliverGroup(const PushGroup& g);
    bool registered() const { return registered_; }

  private:
    void save();

    EventLoop& loop_;
    std::filesystem::path file_;
    Owner owner_;
    PushAuthorisation status_ = PushAuthorisation::NotDetermined;
    std::function<void(PushAuthorisation)> authListener_;
    PushEvents events_;
    bool registered_ = false;
    bool asking_ = false;
};

// Reads the authorisation a status file holds; a missing or damaged file reads as not determined.
PushAuthorisation readPushStatus(const std::filesystem::path& file);

} // namespace qv::rt
