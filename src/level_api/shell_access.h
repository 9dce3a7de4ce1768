#pragma once
// Exactly the shell members that a level, and the common object on its behalf, may use. The shell
// implements it; level code holds it as `parentContainer` / `rootAccess` and includes nothing else of
// the shell.

#include <functional>
#include <string_view>

#include "runtime/display/clip.h"
#include "runtime/value/value.h"

namespace qv::level_api {

class ShellAccess {
  public:
    virtual ~ShellAccess() = default;

    // --- fields the level reads (and the few it writes)
    virtual int walkNO() const = 0;
    virtual int totalCoins() const = 0;
    virtual int LifeFill(int j) const = 0; // j in 1..5
    virtual void setLifeFill(int j, int v) = 0;
    virtual int LifeFill_Count() const = 0;
    virtual void setLifeFill_Count(int v) = 0;
    virtual std::string Langstr() const = 0;
    virtual std::string Language() const = 0;
    virtual bool effctsound() const = 0;
    virtual void setEffctsound(bool v) = 0;
    virtual bool bgsoundon() const = 0;
    virtual void setBgsoundon(bool v) = 0;
    virtual rt::Value ZSarrShownHint() const = 0;
    virtual bool lskipvar() const = 0;
    virtual bool popupVisible() const = 0; // popupMc.visible
    virtual int Tut_level() const = 0;
    virtual void setStarCount(int v) = 0;
    // The level member "Game<n>": the progress record handed over.
    virtual rt::Value levelMember(int level) const = 0;

    // --- what leaving goes through
    virtual void setMenuVar(bool v) = 0;
    virtual void setLevelVar(bool v) = 0;
    virtual void MainMenu() = 0;
    virtual void Control_Fun() = 0;
    virtual void rateusFun() = 0;

    // --- operations
    virtual rt::ClipRef getClass(std::string_view linkage) = 0;
    virtual void soundOff() = 0;
    virtual void storeData1(const rt::Value& record) = 0;
    virtual void saveVariale() = 0;
    virtual void Refill_Life2() = 0;
    virtual void ResetLevel() = 0;
    virtual void earnCoins(int from) = 0;
    virtual void deductHintPuzzleCoins(std::function<void(bool)> callback, int level, int objects,
                                       int from) = 0;
    virtual void reduceHint(std::function<void(bool)> callback, int level, int objects, int from) = 0;
    virtual void shared_object(int level, double score) = 0;
    virtual void Conglistener() = 0;
    virtual void playAgainFun() = 0;
};

} // namespace qv::level_api
