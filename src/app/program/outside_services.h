#pragma once
// The outside services' local stand-ins (adverts, analytics, push notifications) and the headless
// driver's settings for them and for the network monitor: `service ads|analytics|push|network ...`.

#include <string>

#include "app/program/service_script.h"
#include "runtime/clients/jsonl_analytics.h"
#include "runtime/clients/stand_in_ads.h"
#include "runtime/clients/stand_in_push.h"
#include "runtime/net/scripted_web_client.h"

namespace qv::app {

struct OutsideStandIns {
    OutsideStandIns(rt::EventLoop& loop, rt::Stage& stage, const std::string& storageDir)
        : ads(loop, stage), analytics(storageDir), push(loop, storageDir) {}
    rt::StandInAds ads;
    rt::JsonlAnalytics analytics;
    rt::StandInPush push;
};

// Registers the four services with the driver. The probed address answers from the script, online
// until `service network offline`, so that no run depends on the real network.
void addOutsideServiceScripts(ServiceScripts& scripts, OutsideStandIns& standIns, rt::ScriptedWebClient& web,
                              const std::string& probeAddress);

// service ads fill|nofill|skip|watch|duration MS|load MS|load never|unsupported|no-rewarded|
//             no-mediation|invalid
std::string scriptAds(rt::StandInAds& ads, const std::vector<std::string>& args);
// service analytics ok|fail|refuse|unsupported
std::string scriptAnalytics(rt::JsonlAnalytics& analytics, const std::vector<std::string>& args);
// service push granted|denied|undetermined | answer grant|deny|none | register ok|fail|error |
//              unsupported | no-service | notification|selected PAYLOAD | action ID PAYLOAD |
//              group KEY PAYLOAD...
std::string scriptPush(rt::StandInPush& push, const std::vector<std::string>& args);
// service network online|offline|never|slow MS
std::string scriptNetwork(rt::ScriptedWebClient& web, const std::string& probeAddress,
                          const std::vector<std::string>& args);

} // namespace qv::app
