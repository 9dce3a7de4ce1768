/*
 * Answers a level's questions from public fields that a test sets beforehand, and writes the
 * level's setters back into those fields for the test to read. Requests such as MainMenu() are
 * only added to calls, in the order they arrive, with no game logic behind them. Two of them also
 * silence the real sound system, and the two hint requests keep the level's callback, which the
 * test must run itself to play the shell's answer. Clips are created from the class domain given
 * at construction.
 */
#pragma once
// A complete stand-in for the shell as a level sees it: plain fields, the library of the shared class
// domain, and a log of every call, so that tests can check what the level asked of the shell.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "level_api/shell_access.h"
#include "runtime/content/class_domain.h"
#include "runtime/media/sound_system.h"

namespace qv::level_engine::testing {

class FakeShell final : public level_api::ShellAccess {
  public:
    // Shares ownership of the class domain but only borrows the sound system, which must outlive
    // this object.
    FakeShell(std::shared_ptr<const rt::ClassDomain> shared, rt::SoundSystem& sound)
        : shared_(std::move(shared)), sound_(sound) {}

    // --- fields
    int walkNO_ = 1;
    int coins = 10;
    // Slot 0 is spare so that j can be the index directly. Outside 1..5 a read gives 0 and a write
    // is dropped.
    int life[6] = {0, 0, 0, 0, 0, 0}; // LifeFill_1 .. LifeFill_5 at 1..5
    int lifeCount = 0;
    std::string langstr = "";
    std::string language = "english";
    bool effects = true;
    bool music = true;
    rt::Value shownHints = rt::Value::newArray();
    bool skip = false;
    bool popup = false;
    int tutLevel = 1;
    // -1 until the level sets it, so a result of 0 stars differs from no result.
    int starCount = -1;
    std::map<int, rt::Value> members; // "Game<n>"
    bool menuVar = false, levelVar = false;

    // --- what the level asked for
    std::vector<std::string> calls;
    std::vector<rt::Value> stored; // every storeData1
    // One slot for both hint requests: a newer request replaces the older callback. It is empty
    // until the first, and calling an empty std::function throws.
    std::function<void(bool)> hintCallback;
    double lastScore = -1;
    // Compares whole entries, arguments included: "earnCoins 2" is counted only under that full
    // text, not under "earnCoins".
    int count(const std::string& call) const {
        int n = 0;
        for (auto& c : calls)
            n += c == call;
        return n;
    }

    int walkNO() const override { return walkNO_; }
    int totalCoins() const override { return coins; }
    int LifeFill(int j) const override { return j >= 1 && j <= 5 ? life[j] : 0; }
    void setLifeFill(int j, int v) override {
        if (j >= 1 && j <= 5) life[j] = v;
    }
    int LifeFill_Count() const override { return lifeCount; }
    void setLifeFill_Count(int v) override { lifeCount = v; }
    std::string Langstr() const override { return langstr; }
    std::string Language() const override { return language; }
    bool effctsound() const override { return effects; }
    void setEffctsound(bool v) override { effects = v; }
    bool bgsoundon() const override { return music; }
    void setBgsoundon(bool v) override { music = v; }
    rt::Value ZSarrShownHint() const override { return shownHints; }
    bool lskipvar() const override { return skip; }
    bool popupVisible() const override { return popup; }
    int Tut_level() const override { return tutLevel; }
    void setStarCount(int v) override { starCount = v; }
    rt::Value levelMember(int level) const override {
        // Looked up with find(), so asking for an absent level returns a default Value and adds no
        // entry.
        auto it = members.find(level);
        return it == members.end() ? rt::Value() : it->second;
    }

    void setMenuVar(bool v) override { menuVar = v; }
    void setLevelVar(bool v) override { levelVar = v; }
    void MainMenu() override { calls.push_back("MainMenu"); }
    void Control_Fun() override { calls.push_back("Control_Fun"); }
    void rateusFun() override { calls.push_back("rateusFun"); }

    rt::ClipRef getClass(std::string_view linkage) override { return shared_->create(linkage); }
    void soundOff() override {
        calls.push_back("soundOff");
        // Really stops the sounds, so a test can check the silence as well as the call.
        sound_.stopAll();
    }
    void storeData1(const rt::Value& record) override {
        calls.push_back("storeData1");
        stored.push_back(record);
    }
    void saveVariale() override { calls.push_back("saveVariale"); }
    void Refill_Life2() override { calls.push_back("Refill_Life2"); }
    void ResetLevel() override { calls.push_back("ResetLevel"); }
    void earnCoins(int from) override { calls.push_back("earnCoins " + std::to_string(from)); }
    void deductHintPuzzleCoins(std::function<void(bool)> cb, int level, int objects, int from) override {
        calls.push_back("deductHintPuzzleCoins " + std::to_string(level) + " " + std::to_string(objects) +
                        " " + std::to_string(from));
        hintCallback = std::move(cb);
    }
    void reduceHint(std::function<void(bool)> cb, int level, int objects, int from) override {
        calls.push_back("reduceHint " + std::to_string(level) + " " + std::to_string(objects) + " " +
                        std::to_string(from));
        hintCallback = std::move(cb);
    }
    void shared_object(int level, double score) override {
        calls.push_back("shared_object " + std::to_string(level));
        // The score is kept out of the log entry, which names only the level; just the latest one
        // is held.
        lastScore = score;
    }
    void Conglistener() override { calls.push_back("Conglistener"); }
    void playAgainFun() override {
        calls.push_back("playAgainFun");
        sound_.stopAll();
    }

  private:
    std::shared_ptr<const rt::ClassDomain> shared_;
    rt::SoundSystem& sound_;
};

} // namespace qv::level_engine::testing
