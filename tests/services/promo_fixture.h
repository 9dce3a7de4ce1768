#pragma once
// A stand-in shell for the promotion, feedback-mail and sound tests: real state in a temporary
// folder, a manual clock, a scripted web, a recording link opener, and a document with the clips the
// promotion reaches by name.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "services/fake_service_host.h"

namespace qv::promo_test {

class FakeHost : public svc_test::FakeServiceHost {
  public:
    FakeHost() : FakeServiceHost("qv_promo_", {"market"}) {
        // No display ticks: nothing here is on the stage, and no frame script of a clip runs by itself.
        loopObj.setFrameHook(nullptr);
        rt::ActivityLog::instance().clear();
        st.f.path = folder.path.string();
        cfg.promotionStorage = "https://promo.test/";
        cfg.offersFeed = "https://promo.test/offers/Offers.xml";
        cfg.fallbackPromoLink = "https://store.test/app/fallback";
        cfg.fallbackPromoName = "Fallback Game";
        cfg.fallbackPromoNameCong = "Fallback Game Cong";
        cfg.feedbackMailTo = "support@quorvane.test";
        cfg.feedbackMailCc = {"team@quorvane.test", "qa@quorvane.test"};
        doc = rt::Clip::createEmpty("shell");
        for (const char* n : {"OutMc", "NewDummy", "PromoFrame", "newReleaseButton"})
            doc->addChild(rt::Clip::createEmpty(n));
        rt::ClipRef ask = rt::Clip::createEmpty("askpanel");
        for (const char* n : {"txt1", "yes", "no"})
            ask->addChild(rt::Clip::createEmpty(n));
        ask->setVisible(false);
        doc->addChild(ask);
        addSounds({"clicknew1", "clicknew2", "clap", "Mainsound", "scene1", "scene2"});
    }

    // --- ServiceHost
    int shellFrame() const override { return frame; }
    void processUpdateXML(const std::string& v) override { updates.push_back(v); }

    // --- helpers
    rt::ClipRef ask() { return doc->child("askpanel"); }
    void press(const rt::ClipRef& c, const char* type = rt::ev::MouseDown) {
        rt::PointerEvent e;
        e.type = type;
        e.target = e.currentTarget = c.get();
        c->dispatch(e);
    }
    // Lets every answer and load that is due arrive.
    void settle(double ms = 50) { loopObj.advance(ms); }
    std::filesystem::path file(const std::string& name) const { return folder.path / name; }
    void writeFile(const std::string& name, const std::string& text) const {
        std::ofstream(file(name), std::ios::binary) << text;
    }
    bool traced(const std::string& start) const {
        for (auto& t : traces)
            if (t.rfind(start, 0) == 0) return true;
        return false;
    }

    int frame = 4;
    std::vector<std::string> updates;
};

} // namespace qv::promo_test
