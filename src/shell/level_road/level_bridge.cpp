// What a level may use of the shell, and nothing more: the level holds this as its parentContainer.

#include "level_api/shell_access.h"
#include "shell/shell.h"

namespace qv::shell {

namespace {

// Holds references to the Shell and its state fields and no state of its own, so a getter gives
// the shell's present value and a setter is seen by the shell at once. The setters change fields
// in memory and persist nothing themselves.
class LevelBridge final : public level_api::ShellAccess {
  public:
    // Both references are bound once here, so the Shell must outlive the bridge and stay at the
    // same address.
    explicit LevelBridge(Shell& s) : s_(s), f_(s.f) {}

    int walkNO() const override { return f_.walkNO; }
    int totalCoins() const override { return f_.totalCoins; }
    // An index outside 1..5 reads as 0, the same answer as a slot that holds 0.
    int LifeFill(int j) const override {
        switch (j) {
        case 1:
            return f_.LifeFill_1;
        case 2:
            return f_.LifeFill_2;
        case 3:
            return f_.LifeFill_3;
        case 4:
            return f_.LifeFill_4;
        case 5:
            return f_.LifeFill_5;
        default:
            return 0;
        }
    }
    void setLifeFill(int j, int v) override {
        // Any nonzero value is stored as 1, so 7 and -1 both become 1 and a slot holds just 0 or 1
        // after this call.
        v = v ? 1 : 0;
        switch (j) {
        case 1:
            f_.LifeFill_1 = v;
            break;
        case 2:
            f_.LifeFill_2 = v;
            break;
        case 3:
            f_.LifeFill_3 = v;
            break;
        case 4:
            f_.LifeFill_4 = v;
            break;
        case 5:
            f_.LifeFill_5 = v;
            break;
        default:
            break; // heart indexes never leave 1..5
        }
    }
    int LifeFill_Count() const override { return f_.LifeFill_Count; }
    // Clamped to 0..5: -2 is stored as 0 and 8 as 5. Neither this setter nor setLifeFill updates
    // the other's field, so a caller that changes a heart has to set both.
    void setLifeFill_Count(int v) override { f_.LifeFill_Count = v < 0 ? 0 : v > 5 ? 5 : v; }
    std::string Langstr() const override { return f_.Langstr; }
    std::string Language() const override { return f_.Language; }
    bool effctsound() const override { return f_.effctsound; }
    void setEffctsound(bool v) override { f_.effctsound = v; }
    bool bgsoundon() const override { return f_.bgsoundon; }
    void setBgsoundon(bool v) override { f_.bgsoundon = v; }
    rt::Value ZSarrShownHint() const override { return f_.ZSarrShownHint; }
    bool lskipvar() const override { return f_.lskipvar; }
    bool popupVisible() const override {
        // No document and no popup both count as not visible. This is the popup that deActivate
        // shows and continueFun hides.
        rt::ClipRef p = s_.document() ? s_.document()->child("popupMc") : nullptr;
        return p && p->visible();
    }
    int Tut_level() const override { return f_.Tut_level; }
    void setStarCount(int v) override { f_.starCount = v; }
    rt::Value levelMember(int level) const override { return s_.st.levelMember(level); }

    // MainMenu reads MenuVar and LevelVar to choose the frame it goes to, so a level has to set
    // both before it calls MainMenu.
    void setMenuVar(bool v) override { f_.MenuVar = v; }
    void setLevelVar(bool v) override { f_.LevelVar = v; }
    void MainMenu() override { s_.MainMenu(); }
    void Control_Fun() override { s_.Control_Fun(); }
    void rateusFun() override { s_.rateusFun(); }

    rt::ClipRef getClass(std::string_view linkage) override { return s_.getClass(linkage); }
    void soundOff() override { s_.soundOff(); }
    void storeData1(const rt::Value& record) override { s_.st.storeData1(record); }
    void saveVariale() override { s_.saveVariale(); }
    void Refill_Life2() override { s_.Refill_Life2(); }
    void ResetLevel() override { s_.ResetLevel(); }
    void earnCoins(int from) override { s_.earnCoins(from); }
    void deductHintPuzzleCoins(std::function<void(bool)> cb, int level, int objects, int from) override {
        s_.deductHintPuzzleCoins(std::move(cb), level, objects, from);
    }
    void reduceHint(std::function<void(bool)> cb, int level, int objects, int from) override {
        s_.reduceHint(std::move(cb), level, objects, from);
    }
    void shared_object(int level, double score) override { s_.shared_object(level, score); }
    void Conglistener() override { s_.Conglistener(); }
    void playAgainFun() override { s_.playAgainFun(); }

  private:
    Shell& s_;
    state::ShellFields& f_;
};

} // namespace

level_api::ShellAccess& Shell::levelBridge() {
    // Built on the first call and reused after that, so a level loaded later gets the same bridge
    // as the one before it.
    if (!levelBridge_) levelBridge_ = std::make_unique<LevelBridge>(*this);
    return *levelBridge_;
}

} // namespace qv::shell
