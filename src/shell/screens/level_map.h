#pragma once
// The "gameselection" screen: the level map clip TGame1, whose frame 3 builds the map. A strip of 16
// pages holds the 150 level buttons; one world's pages show at a time, with the hearts, the coins, the
// page arrows, the current-level jump, the world switch, home and the map's own tutorial around it.

#include <memory>

#include "runtime/display/clip.h"
#include "runtime/events/event_loop.h"
#include "shell/screens/screen.h"

namespace qv::shell {

class LevelMap final : public Screen {
  public:
    explicit LevelMap(Shell& shell);
    ~LevelMap() override;
    void enter() override;

    // Shows each heart from its flag.
    void fillLife_Fun();
    // Redraws the arrows, every level button and the current-level button.
    void levelCheck_fun2();
    // A click on the hearts: the heart offer, the not-enough-coins panel or the all-full notice.
    void Refill_Life();

    // The map clip on the shell document while the shell shows the map, else null.
    rt::ClipRef TGame1() const;
    // The strip of level buttons of the map built last (null when there is none).
    rt::ClipRef lpan() const;

    // The level panel of the map built last.
    rt::ClipRef gallery_items2;
    int st = 0;    // the level of the last click
    int gk = 0;    // the first world's current level found by the last redraw
    int gk1 = 0;   // the second world's
    int frame = 0; // the frame of the chosen button

  private:
    void build();
    void Check_Category();
    void goTotalLevel(int caseLevel);
    void nxtfun();
    void prefun();
    void movePage(double dx);
    void Achive12();
    void GotoHell();
    void GotoHeaven();
    void switchWorld(int caseLevel);
    void CurrentLevel_Fun();
    void HomebtnFun();
    void onEarnFun();
    void onSlideChange(const rt::Clip& button);
    void LoadCheck();
    void closeTut();
    void popupmsgclose();
    rt::ClipRef levelButton(int n) const;
    rt::ClipRef map() const { return map_.lock(); }
    rt::ClipRef mapChild(const char* name) const;
    rt::Owner& owner();

    std::unique_ptr<rt::Owner> owner_;
    // The map clip goes with frame 10; nothing here keeps it alive.
    std::weak_ptr<rt::Clip> map_;
    rt::TimerId filledTimer_ = 0;
};

} // namespace qv::shell
