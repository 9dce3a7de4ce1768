#pragma once
// The booster's hint purchase: each removal of a wrong object is sold once per level and number of
// objects left (the key "123" is level 12 with three objects), for 3 coins; a paid key is free for
// ever after. And the rating link.

#include <functional>
#include <string>

#include "services/service_host.h"
#include "services/sound_playback.h"

namespace qv::svc {

class Hints {
  public:
    static constexpr int REQUIRED_HINT_PUZZLE_COINS = 3;

    explicit Hints(ServiceHost& host) : host_(host), sound_(host) {}

    // The booster asks with a key not paid yet: with 3 coins it is bought at once, else the hint panel
    // offers the shop and a video. The callback hears true once the removal is granted, never false.
    void deductHintPuzzleCoins(std::function<void(bool)> callback, int level, int objects, int from);
    void HintdeductCoins();
    // The booster asks with a paid key: granted at once.
    void reduceHint(std::function<void(bool)> callback, int level, int objects, int from);
    // After a video reward lifted the balance: the waiting request runs again, for the level and the
    // attempt that asked only while that attempt is still in play. False when it was dropped instead.
    bool HintupdatePanel();
    // A click inside the hint panel.
    void mcHintPuzzleAction(const rt::PointerEvent& e);
    // A purchase waiting for coins belongs to the level it was made in: leaving that level drops it.
    void dropPending();
    bool pending() const { return static_cast<bool>(HintfunSuccess); }

    // The debug control reset_cbtn: the balance to 0 (debug builds only; release builds have no control).
    void reset_allhintfun();

    // The rating link of the in-level settings: reported, then the store page opens.
    void rateusFun();
    void Ratingfun1();

    // The booster key of a level and a number of objects left.
    static std::string key(int level, int objects);
    bool paid(const std::string& key) const;

    rt::ClipRef mcHintPuzzleContainer;
    rt::ClipRef mcHintPuzzle;
    int HpuzzNo = 0;
    bool isHintEnoughCoinAvaiable = false;
    int BZoomID = 0;

  private:
    void hidePanel();
    void grant();
    ServiceHost& host_;
    SoundPlayback sound_;
    std::function<void(bool)> HintfunSuccess;
    int level_ = 0;   // the level the kept request belongs to
    int attempt_ = 0; // and its attempt
};

} // namespace qv::svc
