/*
 * Runs two network monitors and the push registration. Both monitors come from one factory but
 * live differently: the cloud one is replaced on each request and left unstarted, the other is
 * made once, started, and drives isNetworkFailed through onConnection. setupPush configures the
 * client, then registers, asks for permission or records a refusal, depending on the authorisation
 * status. The push handlers at most write a trace line and change no state.
 */
#include "services/network_push.h"

namespace qv::svc {

NetworkPush::NetworkPush(ServiceHost& host) : host_(host) {}

NetworkPush::~NetworkPush() = default;

std::unique_ptr<rt::NetworkMonitor> NetworkPush::makeMonitor() {
    return std::make_unique<rt::NetworkMonitor>(host_.loop(), host_.web(), host_.settings().probeAddress);
}

void NetworkPush::createCloudMonitor() {
    // The previous monitor is stopped and then destroyed by the assignment, so a pointer taken
    // earlier from CloudMonitor2 is invalid after this call.
    if (cloudMonitor_) cloudMonitor_->stop();
    cloudMonitor_ = makeMonitor();
}

void NetworkPush::startMonitor() {
    // A second call changes nothing, so the running monitor and its listener are kept.
    if (monitor_) return;
    monitor_ = makeMonitor();
    // The listener is in place before start, so the first report cannot be missed. Its argument is
    // ignored because onConnection asks the monitor itself.
    monitor_->setListener([this](bool) { onConnection(); });
    monitor_->start();
}

void NetworkPush::onConnection() {
    state::ShellFields& f = host_.state().f;
    // Without a monitor the connection counts as failed. A failure only sets the flag; the popup
    // is hidden here on recovery but never shown.
    if (monitor_ && monitor_->available()) {
        if (rt::ClipRef doc = host_.document())
            if (rt::ClipRef popup = doc->child("internetPopup")) popup->setVisible(false);
        f.isNetworkFailed = false;
    } else {
        f.isNetworkFailed = true;
    }
}

rt::PushService NetworkPush::FCMservice() {
    rt::PushService s;
    s.sandboxMode = false;
    s.showWhenActive = true;
    s.categories = {
        {"INVITE_CATEGORY", {{"ACCEPT_IDENTIFIER", "Accept", false}, {"DELETE_IDENTIFIER", "Delete", true}}}};
    s.channels = {{"test_channel", "Test Channel"}};
    return s;
}

void NetworkPush::setupPush() {
    rt::PushClient* push = host_.pushClient();
    if (!push) return;
    push->initCore();
    // On an unsupported device setup ends here, before the saved refusal is read or written.
    if (!push->supported() || !push->serviceSupported()) return;
    push->setup(FCMservice());
    push->setAuthorisationListener([this](rt::PushAuthorisation a) { authorisationChangedHandler(a); });

    state::ShellState& st = host_.state();
    switch (push->authorisationStatus()) {
    case rt::PushAuthorisation::Authorised: {
        rt::PushEvents e;
        e.registering = [this] { registeringHandler(); };
        e.registerSuccess = [this](const std::string& token) { registerSuccessHandler(token); };
        e.registrationChanged = [this](const std::string& id) { registrationChangedHandler(id); };
        e.registerFailed = [this](const std::string& why) { registerFailedHandler(why); };
        e.error = [this](const std::string& why) { errorHandler(why); };
        e.notification = [this](const rt::PushNotification& n) { notificationHandler(n); };
        e.notificationSelected = [this](const rt::PushNotification& n) { notificationHandler(n); };
        e.action = [this](const rt::PushActionChoice& a) { actionHandler(a); };
        e.groupSelected = [this](const rt::PushGroup& g) { groupSelectedHandler(g); };
        // The handlers are handed over before registerDevice, so that the events of the
        // registration it starts find them set.
        push->setEvents(std::move(e));
        push->registerDevice();
        break;
    }
    case rt::PushAuthorisation::NotDetermined:
        // The answer counts from the next launch on, which finds the status decided.
        if (!st.f.isNotificationDenied) push->requestAuthorisation();
        break;
    case rt::PushAuthorisation::Denied:
        // Saved at once, because the NotDetermined branch relies on it in later launches.
        st.f.isNotificationDenied = true;
        st.persist("isNotificationDenied");
        st.MainStorage();
        break;
    }
}

void NetworkPush::authorisationChangedHandler(rt::PushAuthorisation status) {
    (void)status;
}

void NetworkPush::registeringHandler() {
    host_.trace("push: registering");
}

void NetworkPush::registerSuccessHandler(const std::string& token) {
    // The token is the device's address at the back-end: it is neither shown, logged nor kept.
    (void)token;
}

void NetworkPush::registrationChangedHandler(const std::string& registrationId) {
    (void)registrationId;
    host_.trace("push: registration changed");
}

void NetworkPush::registerFailedHandler(const std::string& why) {
    host_.trace("push: registration failed: " + why);
}

void NetworkPush::errorHandler(const std::string& why) {
    host_.trace("push: registration error: " + why);
}

namespace {
std::string flag(bool b) {
    return b ? "1" : "0";
}
// What the back-end sent may carry the player's data: diagnostics tell its size, never its content.
std::string payloadSize(const std::string& payload) {
    // A payload of 42 characters is traced as "42 bytes".
    return std::to_string(payload.size()) + " bytes";
}
} // namespace

void NetworkPush::notificationHandler(const rt::PushNotification& n) {
    host_.trace("push: notification type=" + n.type + " state=" + n.appState + " startup=" + flag(n.startup) +
                " payload " + payloadSize(n.payload));
}

void NetworkPush::actionHandler(const rt::PushActionChoice& a) {
    host_.trace("push: action " + a.actionId + " state=" + a.appState + " startup=" + flag(a.startup) +
                " payload " + payloadSize(a.payload));
}

void NetworkPush::groupSelectedHandler(const rt::PushGroup& g) {
    // For a group the number of payloads is traced, not their sizes.
    host_.trace("push: group state=" + g.appState + " startup=" + flag(g.startup) + " notifications " +
                std::to_string(g.payloads.size()));
}

} // namespace qv::svc
