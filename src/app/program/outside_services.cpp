#include "app/program/outside_services.h"

#include <cstdlib>

namespace qv::app {

namespace {

bool readMs(const std::string& text, double& out) {
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // The whole text must be a number, so 1e3 passes and 5s or an empty text does not. The form
    // !(v >= 0) refuses NaN as well as negatives, and the limit of seven days (604800000 ms) also
    // refuses infinity. On failure out keeps its value.
    if (end == text.c_str() || *end != '\0' || !(v >= 0) || v > 7 * 24 * 3600e3) return false;
    out = v;
    return true;
}

} // namespace

std::string scriptAds(rt::StandInAds& ads, const std::vector<std::string>& a) {
    const char* usage =
        "usage: service ads fill|nofill|skip|watch|duration MS|load MS|load never|unsupported|"
        "no-rewarded|no-mediation|invalid";
    if (a.size() < 2) return usage;
    rt::AdsSettings& s = ads.settings;
    const std::string& what = a[1];
    if (what == "duration" || what == "load") {
        if (a.size() != 3) return usage;
        if (what == "load" && a[2] == "never") {
            // A negative time stands for never; readMs refuses negatives, so only this word can
            // set it.
            s.loadMs = -1;
            return "";
        }
        double ms = 0;
        if (!readMs(a[2], ms)) return "not a time in ms: " + a[2];
        (what == "duration" ? s.durationMs : s.loadMs) = ms;
        return "";
    }
    // The remaining settings take no value. fill and nofill undo each other, as do skip and watch;
    // the other words have no opposite here.
    if (a.size() != 2) return usage;
    if (what == "fill")
        s.fill = true;
    else if (what == "nofill")
        s.fill = false;
    else if (what == "skip")
        s.skip = true;
    else if (what == "watch")
        s.skip = false;
    else if (what == "unsupported")
        s.supported = false;
    else if (what == "no-rewarded")
        s.rewarded = false;
    else if (what == "no-mediation")
        s.mediation = false;
    else if (what == "invalid")
        s.integrationValid = false;
    else
        return usage;
    return "";
}

std::string scriptAnalytics(rt::JsonlAnalytics& analytics, const std::vector<std::string>& a) {
    const char* usage = "usage: service analytics ok|fail|refuse|unsupported";
    if (a.size() != 2) return usage;
    rt::AnalyticsSettings& s = analytics.settings;
    // Resets all analytics settings together. The other words add up: fail followed by refuse
    // leaves both set until ok.
    if (a[1] == "ok")
        s = rt::AnalyticsSettings{};
    else if (a[1] == "fail")
        s.initFails = true;
    else if (a[1] == "refuse")
        s.refuses = true;
    else if (a[1] == "unsupported")
        s.supported = false;
    else
        return usage;
    return "";
}

std::string scriptPush(rt::StandInPush& push, const std::vector<std::string>& a) {
    const char* usage = "usage: service push granted|denied|undetermined | answer grant|deny|none | "
                        "register ok|fail|error | unsupported | no-service | notification|selected PAYLOAD | "
                        "action ID PAYLOAD | group KEY PAYLOAD...";
    if (a.size() < 2) return usage;
    rt::PushSettings& s = push.settings;
    const std::string& what = a[1];
    // Two words are a complete command here; a word such as answer that needs more ends in the
    // usage text.
    if (a.size() == 2) {
        if (what == "granted")
            push.setAuthorisation(rt::PushAuthorisation::Authorised);
        else if (what == "denied")
            push.setAuthorisation(rt::PushAuthorisation::Denied);
        else if (what == "undetermined")
            push.setAuthorisation(rt::PushAuthorisation::NotDetermined);
        else if (what == "unsupported")
            s.supported = false;
        else if (what == "no-service")
            s.serviceSupported = false;
        else
            return usage;
        return "";
    }
    if (what == "answer" && a.size() == 3) {
        if (a[2] == "grant")
            s.answer = rt::PushSettings::Answer::Grant;
        else if (a[2] == "deny")
            s.answer = rt::PushSettings::Answer::Deny;
        else if (a[2] == "none")
            s.answer = rt::PushSettings::Answer::None;
        else
            return usage;
        return "";
    }
    if (what == "register" && a.size() == 3) {
        if (a[2] == "ok")
            s.registration = rt::PushSettings::Registration::Succeeds;
        else if (a[2] == "fail")
            s.registration = rt::PushSettings::Registration::Fails;
        else if (a[2] == "error")
            s.registration = rt::PushSettings::Registration::Errs;
        else
            return usage;
        return "";
    }
    bool delivered = false;
    if ((what == "notification" || what == "selected") && a.size() == 3) {
        // The typed word is passed on as the notification's first field, so one branch serves both
        // kinds.
        delivered = push.deliver(rt::PushNotification{what, "active", false, a[2]});
    } else if (what == "action" && a.size() == 4) {
        delivered = push.deliverAction(rt::PushActionChoice{a[2], "active", false, a[3]});
    } else if (what == "group" && a.size() >= 4) {
        // Everything from the fourth word on is a payload: push group k p1 p2 delivers one group
        // with two.
        delivered = push.deliverGroup(rt::PushGroup{a[2], "active", false, {a.begin() + 3, a.end()}});
    } else {
        return usage;
    }
    return delivered ? "" : "the device is not registered for notifications";
}

std::string scriptNetwork(rt::ScriptedWebClient& web, const std::string& probeAddress,
                          const std::vector<std::string>& a) {
    const char* usage = "usage: service network online|offline|never|slow MS";
    if (a.size() < 2) return usage;
    if (a[1] == "slow") {
        double ms = 0;
        if (a.size() != 3) return usage;
        if (!readMs(a[2], ms)) return "not a time in ms: " + a[2];
        // The same empty reply as online, only later: slow 500 delays it by 500 ms.
        web.answer(probeAddress, rt::ScriptedReply::text("").after(ms));
        return "";
    }
    if (a.size() != 2) return usage;
    if (a[1] == "online")
        web.answer(probeAddress, rt::ScriptedReply::text(""));
    else if (a[1] == "offline")
        web.answer(probeAddress, rt::ScriptedReply::fail("no network"));
    else if (a[1] == "never")
        web.answer(probeAddress, rt::ScriptedReply::never());
    else
        return usage;
    return "";
}

void addOutsideServiceScripts(ServiceScripts& scripts, OutsideStandIns& s, rt::ScriptedWebClient& web,
                              const std::string& probeAddress) {
    // Set before any script line runs, so a probe made ahead of the first network command is
    // answered too.
    web.answer(probeAddress, rt::ScriptedReply::text(""));
    scripts.add("ads", [&s](const std::vector<std::string>& a) { return scriptAds(s.ads, a); });
    scripts.add("analytics",
                [&s](const std::vector<std::string>& a) { return scriptAnalytics(s.analytics, a); });
    scripts.add("push", [&s](const std::vector<std::string>& a) { return scriptPush(s.push, a); });
    scripts.add("network", [&web, probeAddress](const std::vector<std::string>& a) {
        return scriptNetwork(web, probeAddress, a);
    });
}

} // namespace qv::app
