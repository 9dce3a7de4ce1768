#pragma once
// A stand-in shell for the adverts, network, push and analytics services: real state in a temporary
// folder, a manual clock, a stage, a scripted web, the clients' own stand-ins, and the panels a video
// is asked from. The shell operations the services call are recorded in order.

#include <string>
#include <vector>

#include "runtime/clients/jsonl_analytics.h"
#include "runtime/clients/stand_in_ads.h"
#include "runtime/clients/stand_in_push.h"
#include "services/analytics.h"
#include "services/fake_service_host.h"

namespace qv::outside_test {

// A panel with its spinner, the way the video buttons' panels hold them.
struct Panel {
    rt::ClipRef clip = rt::Clip::createEmpty("panel");
    rt::ClipRef spinner = rt::Clip::createEmpty("pros1");
    Panel() {
        clip->addChild(spinner);
        spinner->setVisible(false);
    }
    // The spinner as its button leaves it: shown, playing.
    void spin() {
        spinner->setVisible(true);
        spinner->play();
    }
    bool spinning() const { return spinner->visible(); }
};

class OutsideHost : public svc_test::FakeServiceHost {
  public:
    OutsideHost()
        : FakeServiceHost("qv_outside_"), ads(loopObj, stage), analyticsClientObj(folder.path),
          push(loopObj, folder.path), events(*this) {
        rt::ActivityLog::instance().clear();
        cfg.adAppId = "app-7";
        cfg.rewardedUnitId = "unit-7";
        cfg.probeAddress = "https://probe.test/";
        doc = rt::Clip::createEmpty("shell");
        stage.root()->addChild(doc);
        webObj.answer(cfg.probeAddress, rt::ScriptedReply::text(""));
    }

    // --- ServiceHost
    int shellFrame() const override { return frame; }
    void deActivate() override { calls.push_back("deActivate"); }
    void continueFun() override { calls.push_back("continueFun"); }
    void enabletrue() override { calls.push_back("enabletrue"); }
    void doWatchVideoAction() override { calls.push_back("doWatchVideoAction"); }
    rt::AdsClient* adsClient() override { return withAds ? &ads : nullptr; }
    rt::AnalyticsClient* analyticsClient() override { return &analyticsClientObj; }
    rt::PushClient* pushClient() override { return pushClientOverride ? pushClientOverride : &push; }
    svc::Analytics* analyticsService() override { return &events; }
    svc::VideoPanels videoPanels() override {
        svc::VideoPanels p;
        auto take = [](Panel* from, rt::ClipRef& clip, rt::ClipRef& spinner) {
            if (!from) return;
            clip = from->clip;
            spinner = from->spinner;
        };
        take(shop, p.shop, p.shopSpinner);
        take(hint, p.hint, p.hintSpinner);
        take(lose, p.lose, p.loseSpinner);
        take(completion, p.completion, p.completionSpinner);
        take(hearts, p.hearts, p.heartsSpinner);
        return p;
    }

    rt::StandInAds ads;
    rt::JsonlAnalytics analyticsClientObj;
    rt::StandInPush push;
    rt::PushClient* pushClientOverride = nullptr;
    svc::Analytics events;
    bool withAds = true;
    int frame = 9;
    // The panels that exist now; null: none.
    Panel* shop = nullptr;
    Panel* hint = nullptr;
    Panel* lose = nullptr;
    Panel* completion = nullptr;
    Panel* hearts = nullptr;
    std::vector<std::string> calls;
};

} // namespace qv::outside_test
