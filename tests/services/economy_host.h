#pragma once
// A stand-in shell for the economy's tests: real state in a temporary folder, a manual clock, the
// shell document with the economy's clips built in code (frames and labels as the content has them),
// the coin shop and hint panel, and a running level that can be loaded and left: its level clip with
// the lose panel, the HUD pop-up, the countdown panel and the completion panel. What the shell would
// do for the services (level calls, cloud save, map redraws, video requests) is written to `calls`.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/display/symbol_library.h"
#include "services/coin_shop.h"
#include "services/daily_gift.h"
#include "services/fake_service_host.h"
#include "services/hearts.h"
#include "services/hints.h"

namespace qv::economy_test {

using Lines = std::vector<std::string>;

// The clips, as the content packages lay them out where it matters to the code.
inline std::shared_ptr<rt::testing::SymbolLibrary> economyLibrary() {
    auto lib = rt::testing::SymbolLibrary::make();
    auto text = [&](const std::string& name) {
        rt::TextStyle t;
        t.field = true;
        lib->symbol(name).text = t;
    };
    text("txt");
    lib->symbol("box");
    auto hideOnFrame1 = [](rt::Clip& c) {
        rt::Clip* self = &c;
        c.addFrameScript(0, [self] {
            self->stop();
            self->setVisible(false);
        });
    };
    auto stopOnFrame1 = [](rt::Clip& c) {
        rt::Clip* self = &c;
        c.addFrameScript(0, [self] { self->stop(); });
    };

    // The shell document: its fifteen frames and the economy's placed clips.
    lib->symbol("doc", 15, {{"Title", 9}, {"gameselection", 10}, {"game page", 11}, {"Promo", 12}});
    lib->onCreate("doc", stopOnFrame1);
    lib->symbol("timer");
    for (const char* t : {"Ttxt1", "Ttxt2", "Ttxt3"})
        lib->place("timer", t, "txt");
    lib->symbol("nextGift");
    lib->place("nextGift", "Nxt_Reward_txt", "txt");
    lib->symbol("anim", 20);
    lib->onCreate("anim", stopOnFrame1);
    lib->symbol("bonusBox", 66);
    lib->onCreate("bonusBox", stopOnFrame1);
    for (const char* n : {"r1", "cointxt"})
        lib->place("bonusBox", n, "txt", 1, 66);
    for (const char* n : {"clm", "mc", "txt2"})
        lib->place("bonusBox", n, "box", 1, 66);
    lib->place("bonusBox", "Animmc", "anim", 1, 66);
    lib->symbol("dialog", 2);
    lib->onCreate("dialog", hideOnFrame1);
    for (const char* n : {"Btn", "Cls_Btn", "storeBtn", "btnClose", "ResetBtn", "adBtn", "pros1"})
        lib->place("dialog", n, "box");
    lib->place("dialog", "cointxt", "txt");
    lib->symbol("map", 3);
    lib->onCreate("map", stopOnFrame1);
    lib->place("map", "cointxt", "txt", 1, 3);
    for (auto [name, sym] : std::vector<std::pair<const char*, const char*>>{{"GiftTimer", "timer"},
                                                                             {"mcGiftBox", "nextGift"},
                                                                             {"bonus", "box"},
                                                                             {"BonusBox", "bonusBox"},
                                                                             {"mcGiftNotFound", "dialog"},
                                                                             {"AskStore", "dialog"},
                                                                             {"Store_ConfirmPanel", "dialog"},
                                                                             {"AlreadyFilled", "dialog"},
                                                                             {"Enter_lifePanel", "dialog"},
                                                                             {"ResetPanel", "dialog"},
                                                                             {"versiontxt", "txt"},
                                                                             {"TGame1", "map"},
                                                                             {"earnmc1", "box"},
                                                                             {"Hmc1", "box"},
                                                                             {"MC", "box"}})
        lib->place("doc", name, sym, 1, 15);

    // The coin shop and the hint panel.
    lib->symbol("eye", 2);
    lib->symbol("head", 2);
    lib->place("head", "eye", "eye");
    lib->symbol("granpa", 2);
    lib->place("granpa", "head", "head");
    lib->symbol("shop");
    lib->place("shop", "granpa", "granpa");
    for (const char* n : {"cp1", "pros1", "bonus", "closebtn", "coinbtn", "popup3"})
        lib->place("shop", n, "box");
    lib->place("shop", "cointxt", "txt");
    lib->place("shop", "GiftTimer", "timer");
    lib->place("shop", "mcGiftBox", "nextGift");
    lib->symbol("earncoin_panel_mc");
    lib->place("earncoin_panel_mc", "shop", "shop");
    lib->symbol("hintPuzzle");
    for (const char* n : {"btnConfirm", "btnClose", "adbtn", "pros1"})
        lib->place("hintPuzzle", n, "box");
    lib->symbol("mcHintPuzzleContainer_mc", 2);
    lib->onCreate("mcHintPuzzleContainer_mc", stopOnFrame1);
    lib->place("mcHintPuzzleContainer_mc", "mcHintPuzzle", "hintPuzzle", 2, 2);

    // The running level: its level clip with the states the economy looks at, and its panels.
    lib->symbol("heart", 2, {{"a1", 1}, {"a2", 2}});
    lib->onCreate("heart", stopOnFrame1);
    lib->symbol("lifeAnim");
    for (const char* q : {"q1", "q2", "q3", "q4", "q5"})
        lib->place("lifeAnim", q, "heart");
    lib->place("lifeAnim", "mc", "box");
    lib->symbol("loseMc");
    for (const char* n : {"playagnbtn1", "TXt1", "TXt2", "Reset_Btn", "ads_btn", "pros1"})
        lib->place("loseMc", n, "box");
    lib->place("loseMc", "cointxt", "txt");
    lib->place("loseMc", "LifeAnim", "lifeAnim");
    lib->symbol("losePanel");
    lib->place("losePanel", "loseMc", "loseMc");
    lib->symbol("numtext1");
    lib->place("numtext1", "txt", "txt");
    lib->symbol("numtext", 15);
    lib->onCreate("numtext", stopOnFrame1);
    lib->place("numtext", "numtext1", "numtext1", 1, 15);
    lib->symbol("hud");
    lib->place("hud", "numtext", "numtext");
    lib->symbol("stillo", 20, {{"a1", 1}, {"a2", 20}});
    lib->onCreate("stillo", stopOnFrame1);
    lib->symbol("congMc");
    lib->place("congMc", "txtCoins", "txt");
    lib->symbol("cong");
    lib->place("cong", "congMc", "congMc");
    lib->symbol("gameMc", 8,
                {{"add", 1},
                 {"start", 2},
                 {"game", 3},
                 {"main1", 4},
                 {"zoom1", 5},
                 {"empty", 6},
                 {"cong", 7},
                 {"promo", 8}});
    lib->onCreate("gameMc", stopOnFrame1);
    lib->place("gameMc", "Stillo_panel", "stillo", 1, 8);
    return lib;
}

class EconomyHost : public svc_test::FakeServiceHost {
  public:
    EconomyHost() : FakeServiceHost("qv_economy_") {
        rt::ActivityLog::instance().clear();
        st.f.IEntered = true;
        doc = lib->create("doc");
        doc->setName("shell");
        stage.root()->addChild(doc); // on the stage, so that its clips play
        addSounds({"clicknew1", "Heart_Gain", "reward"});
        enterTitle();
    }

    // --- ServiceHost
    void doWatchVideoAction() override { shop.doWatchVideoAction(); }
    void displayIncentivizedAd() override { calls.push_back("video"); }

    svc::Economy economy() override { return {&shop, &gift, &hearts, &hints}; }
    bool levelLoaded() override { return gameMc != nullptr; }
    rt::ClipRef levelGameMc() override { return gameMc; }
    void levelCall(svc::LevelCall call) override {
        switch (call) {
        case svc::LevelCall::Timestoped:
            calls.push_back("Timestoped");
            break;
        case svc::LevelCall::TimeCalled:
            calls.push_back("TimeCalled");
            break;
        case svc::LevelCall::UpdateCoins:
            calls.push_back("level updateCoins");
            break;
        case svc::LevelCall::ResetFun:
            calls.push_back("level ResetFun");
            break;
        case svc::LevelCall::BuyLifeSuccess: {
            // What the level does: the heart the shell still counts becomes whole, and is saved.
            calls.push_back("buy_lifeSuccess");
            int n = st.f.LifeFill_Count;
            if (n >= 1 && n <= 5) hearts.setFlag(n, 0);
            hearts.saveVariale();
            break;
        }
        }
    }
    void cloudAutoSave() override { calls.push_back("AutoSave"); }
    void recountLevels() override { calls.push_back("recount"); }
    void leaveLevel() override {
        calls.push_back("MainMenu");
        hints.dropPending();
        gameMc = nullptr;
    }
    void mapFillLife() override { calls.push_back("fillLife_Fun"); }
    void mapLevelCheck() override { calls.push_back("levelCheck_fun2"); }

    // --- helpers
    // The title entry's part for the economy: a new shop and hint panel, the gift initialised.
    void enterTitle() {
        doc->gotoAndStop("Title");
        shop.mcEarnCoins = lib->create("earncoin_panel_mc");
        shop.mcEarnCoins->setName("mcEarnCoins");
        shop.mcEarnCoins->setVisible(false);
        hints.mcHintPuzzleContainer = lib->create("mcHintPuzzleContainer_mc");
        hints.mcHintPuzzleContainer->setName("mcHintPuzzleContainer");
        hints.mcHintPuzzleContainer->setVisible(false);
        gift.InitDailyBonus();
    }
    // Frame 10 (the map, its clip at frame 3) or 11 (the game page).
    void enterMap() {
        doc->gotoAndStop("gameselection");
        doc->child("TGame1")->gotoAndStop(3);
    }
    // A level on the game page at `label`; its countdown panel counting (at a2) or not.
    void loadLevel(int level, const char* label = "main1", bool counting = true) {
        doc->gotoAndStop("game page");
        st.f.ssst = st.f.walkNO = level;
        gameMc = lib->create("gameMc");
        gameMc->gotoAndStop(label);
        if (counting) gameMc->child("Stillo_panel")->gotoAndStop("a2");
        lose = lib->create("losePanel");
        lose->setVisible(false);
        gameMc->setRef("Failmsg", lose);
        hud = lib->create("hud");
        gameMc->setRef("mcGamePlayUI", hud);
    }
    void showCompletionPanel() { gameMc->setRef("mcGameCong", cong = lib->create("cong")); }
    void breakHearts(int n) {
        for (int j = 1; j <= 5; ++j)
            hearts.setFlag(j, j <= n ? 1 : 0);
        st.f.LifeFill_Count = n;
    }
    int flags() const {
        const auto& f = st.f;
        return f.LifeFill_1 * 10000 + f.LifeFill_2 * 1000 + f.LifeFill_3 * 100 + f.LifeFill_4 * 10 +
               f.LifeFill_5;
    }
    rt::ClipRef at(const rt::ClipRef& root, const std::string& path) {
        rt::ClipRef c = root;
        size_t start = 0;
        while (c && start <= path.size()) {
            size_t dot = path.find('.', start);
            c = c->child(path.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
            if (dot == std::string::npos) break;
            start = dot + 1;
        }
        return c;
    }
    rt::ClipRef docAt(const std::string& path) { return at(doc, path); }
    rt::ClipRef shopAt(const std::string& path) { return at(shop.shop(), path); }
    // A pointer event on `c` that bubbles up through its ancestors, as the input router sends it.
    void send(const rt::ClipRef& c, const char* type) {
        rt::PointerEvent e;
        e.type = type;
        e.target = c.get();
        for (rt::Clip* p = c.get(); p; p = p->parent()) {
            e.currentTarget = p;
            p->dispatch(e);
        }
    }
    void click(const rt::ClipRef& c) { send(c, rt::ev::Click); }
    void press(const rt::ClipRef& c) { send(c, rt::ev::MouseDown); }
    // A watched video: the reward, then the purchase check 100 ms later.
    void watchVideo() {
        doWatchVideoAction();
        loopObj.advance(100);
    }
    Lines take() {
        Lines out = std::move(calls);
        calls.clear();
        return out;
    }
    Lines sounds_() { return rt::ActivityLog::instance().take("sounds"); }
    rt::Value record(const char* key) const { return st.sharedobj3.get(key); }

    std::shared_ptr<rt::testing::SymbolLibrary> lib = economyLibrary();
    rt::ClipRef gameMc, lose, hud, cong;
    Lines calls;

    svc::CoinShop shop{*this};
    svc::DailyGiftBox gift{*this};
    svc::Hearts hearts{*this};
    svc::Hints hints{*this};
};

} // namespace qv::economy_test
