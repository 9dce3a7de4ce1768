/*
 * Plays the push system and its back-end locally: permission requests and registrations are
 * answered by timers on the event loop, with outcomes taken from settings. The authorisation is
 * read from the status file at construction, changed through setAuthorisation and written back by
 * save. A registration has to succeed before the deliver methods hand anything to the handlers in
 * events_. The timers are set under owner_, and their callbacks work on this object's own state.
 */
#include "runtime/clients/stand_in_push.h"

#include <nlohmann/json.hpp>
#include <random>
#include <span>

#include "runtime/events/activity_log.h"
#include "runtime/storage/atomic_file.h"

namespace qv::rt {

namespace {

void log(const std::string& line) {
    logActivity("push", line);
}

std::string onOff(bool b) {
    return b ? "on" : "off";
}

std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// The size of what the back-end sent, never its content.
std::string bytes(const std::string& payload) {
    return std::to_string(payload.size()) + " bytes";
}

std::string startupFlag(bool startup) {
    return startup ? "1" : "0";
}

// The device's address at the back-end: fresh for each registration, held only as long as the
// event that hands it over.
std::string freshToken() {
    // Each digit takes the low four bits of one draw, which keeps the index within 0 to 15: a draw
    // of 43 gives 11, hence 'b'.
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    std::string t;
    for (int i = 0; i < 64; ++i)
        t += hex[rd() & 15u];
    return t;
}

} // namespace

PushAuthorisation readPushStatus(const std::filesystem::path& file) {
    FileContent c = readWholeFile(file, 4096);
    if (!c.ok()) return PushAuthorisation::NotDetermined;
    // With exceptions turned off, text that is not JSON gives a discarded value, which is not an
    // object, so the check below covers damaged files too.
    auto j = nlohmann::json::parse(c.bytes.begin(), c.bytes.end(), nullptr, false);
    if (!j.is_object() || !j.contains("authorisation") || !j["authorisation"].is_string())
        return PushAuthorisation::NotDetermined;
    std::string a = j["authorisation"].get<std::string>();
    // Only these two exact spellings count. They have to match what save writes through
    // authorisationName, or a stored answer would read as not determined at the next launch.
    if (a == "authorised") return PushAuthorisation::Authorised;
    if (a == "denied") return PushAuthorisation::Denied;
    return PushAuthorisation::NotDetermined;
}

// status_ is read through file_, so file_ must stay declared before it in the class: members are
// initialised in declaration order, whatever the order written here.
StandInPush::StandInPush(EventLoop& loop, std::filesystem::path storageDir)
    : loop_(loop), file_(std::move(storageDir) / kFileName), owner_(loop, "push client"),
      status_(readPushStatus(file_)) {}

StandInPush::~StandInPush() = default;

void StandInPush::initCore() {
    log("core init");
}

void StandInPush::setup(const PushService& s) {
    log("setup sandbox=" + onOff(s.sandboxMode) + " show-when-active=" + onOff(s.showWhenActive));
    for (const PushCategory& c : s.categories)
        for (const PushAction& a : c.actions)
            log("category " + c.id + " action " + a.id + " " + quoted(a.title) +
                (a.destructive ? " destructive" : ""));
    for (const PushChannel& ch : s.channels)
        log("channel " + ch.id + " " + quoted(ch.name));
}

PushAuthorisation StandInPush::authorisationStatus() const {
    log(std::string("status ") + authorisationName(status_));
    return status_;
}

void StandInPush::requestAuthorisation() {
    log("request authorisation");
    // The system asks once; while its question is open, or once the player has answered, a request
    // changes nothing.
    if (status_ != PushAuthorisation::NotDetermined || asking_) return;
    // With None the question is not marked as open, so a later request can still be answered once
    // the setting has changed.
    if (settings.answer == PushSettings::Answer::None) return;
    asking_ = true;
    // The answer is fixed at the time of the request; changing settings.answer while the question
    // is open does not alter it.
    bool grant = settings.answer == PushSettings::Answer::Grant;
    loop_.setTimeout(owner_, settings.answerMs, [this, grant] {
        asking_ = false;
        log(std::string("player ") + (grant ? "allows" : "refuses") + " notifications");
        setAuthorisation(grant ? PushAuthorisation::Authorised : PushAuthorisation::Denied);
    });
}

// The new status is stored and saved before the listener runs, so a listener that asks for the
// status gets the new value. The file is written even when nothing changed, but the listener hears
// real changes only: Denied set twice in a row is reported once.
void StandInPush::setAuthorisation(PushAuthorisation a) {
    bool changed = a != status_;
    status_ = a;
    save();
    if (!changed) return;
    log(std::string("authorisation changed: ") + authorisationName(a));
    if (authListener_) authListener_(a);
}

void StandInPush::save() {
    nlohmann::json j;
    j["authorisation"] = authorisationName(status_);
    std::string text = j.dump() + "\n";
    std::string error;
    // A failed write is logged and otherwise ignored: status_ keeps its new value for this run.
    if (!writeFileAtomic(file_, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                         &error))
        log("status not saved: " + error);
}

void StandInPush::registerDevice() {
    log("register");
    loop_.setTimeout(owner_, 0, [this] {
        if (events_.registering) events_.registering();
    });
    // Like the player's answer, the outcome is taken when the call is made, not when the timer
    // fires.
    PushSettings::Registration outcome = settings.registration;
    loop_.setTimeout(owner_, settings.registerMs, [this, outcome] {
        switch (outcome) {
        case PushSettings::Registration::Succeeds:
            // Set before the handler runs, so that a delivery made from inside registerSuccess is
            // already accepted.
            registered_ = true;
            log("registered");
            if (events_.registerSuccess) events_.registerSuccess(freshToken());
            break;
        case PushSettings::Registration::Fails:
            log("register failed: the back-end refused the device");
            if (events_.registerFailed) events_.registerFailed("the back-end refused the device");
            break;
        case PushSettings::Registration::Errs:
            log("register error: no answer from the back-end");
            if (events_.error) events_.error("no answer from the back-end");
            break;
        }
    });
}

bool StandInPush::deliver(const PushNotification& n) {
    if (!registered_) return false;
    log(n.type + " state=" + n.appState + " startup=" + startupFlag(n.startup) + " payload " +
        bytes(n.payload));
    // Any type other than "selected", an empty one included, goes to the plain notification
    // handler.
    const auto& fn = n.type == "selected" ? events_.notificationSelected : events_.notification;
    if (fn) fn(n);
    // True says that the device was registered, even when no handler was there to receive the
    // notification.
    return true;
}

bool StandInPush::deliverAction(const PushActionChoice& a) {
    if (!registered_) return false;
    log("action " + a.actionId + " state=" + a.appState + " startup=" + startupFlag(a.startup) + " payload " +
        bytes(a.payload));
    if (events_.action) events_.action(a);
    return true;
}

bool StandInPush::deliverGroup(const PushGroup& g) {
    if (!registered_) return false;
    log("group state=" + g.appState + " startup=" + startupFlag(g.startup) + " notifications " +
        std::to_string(g.payloads.size()));
    if (events_.groupSelected) events_.groupSelected(g);
    return true;
}

} // namespace qv::rt
