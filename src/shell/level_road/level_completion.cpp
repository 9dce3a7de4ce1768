// A solved level: the completion is recorded and saved, the level reward offered, and the completion
// panel filled and wired (next level, home, a rewarded video).

#include <algorithm>

#include "level_api/level_access.h"
#include "shell/shell.h"

namespace qv::shell {

namespace {
// The addresses of these serve as listener keys, not their values. LevelRewardClaim removes its
// listener by passing the same address it was added with.
const char kRewardKey = 0, kNextKey = 0, kHomeKey = 0, kAdsKey = 0;

// A value that is not an array counts as empty, and entries that are not numeric are skipped.
bool arrayHas(const rt::Value& arr, int n) {
    if (!arr.isArray()) return false;
    for (const rt::Value& v : arr.array()->dense)
        if (v.isNumeric() && v.toInt() == n) return true;
    return false;
}

// Keeps the array free of duplicates: adding a number it already holds changes nothing. A value
// that is not an array is replaced by a blank one first.
void arrayAdd(rt::Value& arr, int n) {
    if (!arr.isArray()) arr = state::blankArray();
    if (!arrayHas(arr, n)) arr.array()->dense.push_back(rt::Value(n));
}

// The result has its own list of slots, so a later assignment to a slot of the source does not
// reach it. Anything but an array gives an empty array.
rt::Value copyOf(const rt::Value& arr) {
    rt::Value c = rt::Value::newArray();
    if (arr.isArray()) c.array()->dense = arr.array()->dense;
    return c;
}

// Levels 76..150 are shown as 1..75 of the second world: 75 stays 75, 76 shows as 1 and 150 as 75.
int shownNumber(int n) {
    return n > 75 ? n - 75 : n;
}

// The first 60 levels of each world, which are the levels with a nonzero entry in the table of
// prepareLevelReward: 60 and 135 qualify, 61 and 136 do not.
bool rewardLevel(int n) {
    return (n >= 1 && n <= 60) || (n >= 76 && n <= 135);
}
} // namespace

// Null while no level is loaded or its clip lacks the panel, so callers test the result before
// use.
rt::ClipRef Shell::completionPanel() {
    level_api::LevelAccess* l = level();
    rt::ClipRef g = l ? l->gameMc() : nullptr;
    return g ? g->ref("mcGameCong") : nullptr;
}

rt::ClipRef Shell::congMc() {
    rt::ClipRef p = completionPanel();
    return p ? p->child("congMc") : nullptr;
}

void Shell::prepareLevelReward() {
    if (auto reward = docChild("LevelReward")) {
        reward->setVisible(false);
        for (auto& [label, frame] : reward->labels()) {
            // The script is stored on the clip it acts on. A strong reference there would keep the
            // clip alive through itself.
            std::weak_ptr<rt::Clip> weak = reward;
            if (label == "a1")
                reward->addFrameScript(frame - 1, [weak] {
                    if (auto r = weak.lock()) r->stop();
                });
            if (label == "a2")
                reward->addFrameScript(frame - 1, [this, weak] {
                    auto r = weak.lock();
                    if (!r) return;
                    r->stop();
                    if (auto r1 = r->child("r1"))
                        if (auto t = r1->child("Txt")) t->setText("1");
                    // Wired when the panel comes to rest at "a2", so a press during the opening
                    // animation claims nothing.
                    if (auto b = r->child("Reward_btn"))
                        b->addEventListener(rt::ev::MouseDown, &kRewardKey,
                                            [this](rt::PointerEvent&) { LevelRewardClaim(); });
                });
        }
        // The table's value shows while the panel plays in, before "1" replaces it.
        if (reward->totalFrames() >= 14) {
            std::weak_ptr<rt::Clip> weak = reward;
            // Frame scripts count from 0, so 13 is the fourteenth frame, which is why at least 14
            // frames are required above.
            reward->addFrameScript(13, [this, weak] {
                auto r = weak.lock();
                if (!r) return;
                if (auto r1 = r->child("r1"))
                    if (auto t = r1->child("Txt"))
                        t->setText(f.CoinArr.at(static_cast<size_t>(f.GN)).toString());
            });
        }
        if (auto anim = reward->child("Animmc"))
            if (anim->totalFrames() >= 19) {
                std::weak_ptr<rt::Clip> weak = anim;
                // Playback of this animation starts in LevelRewardClaim. Its nineteenth frame ends
                // the claim by calling BonuxboxFun.
                anim->addFrameScript(18, [this, weak] {
                    if (auto a = weak.lock()) a->stop();
                    BonuxboxFun();
                });
            }
    }
    // The level reward table: 5, 4, 3, 2 coins for the first four decades of each world, then 1, then 0.
    rt::Value table = state::blankArray();
    auto& d = table.array()->dense;
    for (int n = 1; n <= 150; ++n) {
        // Both worlds use the same scale: level 98 gives k = 23 and so 3 coins, level 61 gives 0.
        int k = n <= 75 ? n : n - 75;
        int coins = k <= 10 ? 5 : k <= 20 ? 4 : k <= 30 ? 3 : k <= 40 ? 2 : k <= 60 ? 1 : 0;
        d.push_back(rt::Value(coins));
    }
    f.CoinArr = table;
    rewardClaimedNow_ = false;
}

void Shell::shared_object(int n, double /*score*/) {
    sound.GameFinishClapSnd();
    // Set before the rest because the reward panel, the claim and completedLevel all take the
    // level number from GN.
    f.GN = n;
    rewardClaimedNow_ = false;
    // A hint still waiting for coins was for the attempt that has just ended.
    hints.dropPending();
    rt::ClipRef cong = congMc();
    if (cong)
        if (auto mc = cong->child("mc"))
            if (auto t = mc->child("Level_txt")) t->setText(std::to_string(shownNumber(n)));
    f.LevelVar = false;
    showPromotionOnCompletion();

    rt::Value empty = rt::Value::newObject();
    // The level is solved, so its progress record is emptied in memory and in the store, and the
    // level is told to drop its own.
    st.levelMembers[n] = empty;
    st.sharedobj3.set("Game" + std::to_string(n), empty);
    if (level_api::LevelAccess* l = level()) l->dropProgressRecord();

    // Read before this completion is marked, since the test below has to see whether the level had
    // an entry earlier.
    rt::Value map = st.sharedobj.get("data");
    // A level whose mark a chapter reset cleared keeps its entry: only a level never completed adds
    // its stars again.
    if (!map.has("Game" + std::to_string(n))) {
        f.SstarCount += f.starCount;
        st.persist("SstarCount");
    }
    if (rewardLevel(n) && !arrayHas(f.LevelBonusNo, n)) {
        if (auto reward = docChild("LevelReward")) {
            if (auto t = reward->child("cointxt")) t->setText(std::to_string(f.totalCoins));
            reward->setVisible(true);
            reward->gotoAndPlay(2);
        }
        // The completion panel waits on frame 2 behind the reward. The timer in BonuxboxFun sets
        // it playing from there.
        if (cong) cong->gotoAndStop(2);
    }
    RateStrategy(n);
    // The mark goes in before Calc_total_levels, which counts the marks to get its totals.
    map.set("Game" + std::to_string(n), rt::Value(true));
    st.sharedobj3.set("completed", map);
    Calc_total_levels();
    st.sharedobj3.set("tcoin", rt::Value(f.totalCoins));
    st.persist("StarBox_Count");
    // The slot holds the star count plus one, so a starCount of 2 is stored as 3. A level beyond
    // the end of the array is left out.
    if (f.StarArray.isArray() && static_cast<size_t>(n) < f.StarArray.array()->dense.size())
        f.StarArray.array()->dense[static_cast<size_t>(n)] = rt::Value(f.starCount + 1);
    st.sharedobj3.set("StarArray", copyOf(f.StarArray));
    f.lskipvar = false;
    f.Tut_level = 1;
    st.persist("lskipvar");
    st.persist("Tut_level");
    if (rt::ClipRef panel = completionPanel())
        if (auto t = panel->child("timeText"))
            if (level_api::LevelAccess* l = level()) t->setText(l->min() + ":" + l->sec());
    f.levelComplete = false;
    st.persist("levelComplete");
    submitScore();
    // Solving level 12 puts 13 into slot 13 if that slot still holds 0; any other value stays.
    // Level 150 has no successor.
    if (n + 1 <= 150 && f.arrWaitingRemove.isArray() &&
        static_cast<size_t>(n + 1) < f.arrWaitingRemove.array()->dense.size() &&
        f.arrWaitingRemove.at(static_cast<size_t>(n + 1)).toInt() == 0)
        f.arrWaitingRemove.array()->dense[static_cast<size_t>(n + 1)] = rt::Value(n + 1);
    st.persist("arrWaitingRemove");
    st.MainStorage();
    logLevelEndEvent(n);
    env_.loop.setTimeout(owner_, 20, [this] { AutoSave(); });
}

void Shell::showPromotionOnCompletion() {
    // The promoted entry moves on; the panel shows the promotion itself while the level rests at "cong".
    bool atCong = doc_->currentLabel() == "game page" && levelLabel() == "cong";
    promotion.xmlfun(completionPanel(), atCong);
}

// Falls back to the chosen level, ssst, while no completion has set GN.
int Shell::completedLevel() const {
    return f.GN >= 1 ? f.GN : f.ssst;
}

// Counts afresh from the marks instead of adding one, so replaying a level changes nothing and a
// cleared mark drops out. With levels 1..80 marked the results are 80 in all, 75 and 5.
void Shell::Calc_total_levels() {
    f.completedLevels = f.completedLevels_1 = f.completedLevels_2 = 0;
    rt::Value map = st.sharedobj.get("data");
    for (int n = 1; n <= 150; ++n) {
        if (!map.get("Game" + std::to_string(n)).toBoolean()) continue;
        f.completedLevels += 1;
        if (n <= 75)
            f.completedLevels_1 += 1;
        else
            f.completedLevels_2 += 1;
    }
    f.LeaderVal_Heaven = f.completedLevels_1;
    f.LeaderVal_Hell = f.completedLevels_2;
    f.LearderValue = f.completedLevels;
    st.persist("LeaderVal_Heaven");
    st.persist("LeaderVal_Hell");
    st.persist("LearderValue");
}

void Shell::LevelRewardClaim() {
    sound.Playsound1("reward");
    rt::ClipRef reward = docChild("LevelReward");
    if (reward)
        if (auto b = reward->child("Reward_btn")) b->removeEventListener(rt::ev::MouseDown, &kRewardKey);
    // Two guards: the flag covers this completion, the saved list covers earlier ones. Either one
    // ends the claim before a coin is added.
    if (rewardClaimedNow_ || arrayHas(f.LevelBonusNo, f.GN)) return;
    // Credited, recorded and saved in one step: a crash during the animation cannot lose the coin
    // nor hand it out twice.
    rewardClaimedNow_ = true;
    arrayAdd(f.LevelBonusNo, f.GN);
    // One coin is credited whatever CoinArr holds for the level; the table is used for display.
    f.totalCoins += 1;
    st.persist("LevelBonusNo");
    st.sharedobj3.set("tcoin", rt::Value(f.totalCoins));
    st.MainStorage();
    updateCoins();
    if (reward)
        if (auto anim = reward->child("Animmc")) anim->gotoAndPlay(2);
}

void Shell::BonuxboxFun() {
    rt::ClipRef reward = docChild("LevelReward");
    if (reward)
        if (auto t = reward->child("cointxt")) t->setText(std::to_string(f.totalCoins));
    // The id is kept so that MainMenu can cancel the timer when the level is left. The callback
    // looks the clips up again, as they may have changed in the half second.
    rewardTimer_ = env_.loop.setTimeout(owner_, 500, [this] {
        rewardTimer_ = 0;
        if (auto r = docChild("LevelReward")) r->setVisible(false);
        if (auto cong = congMc()) cong->gotoAndPlay(2);
    });
}

void Shell::Conglistener() {
    rt::ClipRef cong = congMc();
    if (!cong) return;
    auto coins = [&] {
        if (auto t = cong->child("txtCoins")) t->setText(std::to_string(f.totalCoins));
    };
    coins();
    // After a claim the video button is hidden and the level is also entered in LevelBonusNo_1.
    // Without one the reward texts are hidden and the video is offered instead.
    if (rewardClaimedNow_) {
        if (auto a = cong->child("ads_btn")) a->setVisible(false);
        arrayAdd(f.LevelBonusNo_1, f.GN);
        st.persist("LevelBonusNo_1");
        st.MainStorage();
        if (auto t = cong->child("txtReward")) t->setText("1");
    } else {
        if (auto t = cong->child("txtReward")) t->setVisible(false);
        if (auto m = cong->child("Mc")) m->setVisible(false);
        if (auto a = cong->child("ads_btn")) {
            a->setVisible(true);
            if (auto m = a->child("Mc"))
                m->addEventListener(rt::ev::MouseDown, &kAdsKey, [this](rt::PointerEvent&) { AdsFun_1(); });
        }
    }
    if (auto next = cong->child("next_btn")) {
        next->addEventListener(rt::ev::Click, &kNextKey, [this](rt::PointerEvent&) { mcNextagnfn(); });
        // Levels 75 and 150 are the last of their worlds, so no next level is offered from the
        // panel.
        if (completedLevel() == 75 || completedLevel() == 150) next->setVisible(false);
    }
    if (auto home = cong->child("Homebtn"))
        home->addEventListener(rt::ev::Click, &kHomeKey, [this](rt::PointerEvent&) { GotoHome_Fun(); });
    coins();
}

void Shell::AdsFun_1() {
    sound.Playsound1("clicknew1");
    rt::ClipRef cong = congMc();
    // The spinner runs only while a video can really be asked for.
    if (!adverts.supported()) return;
    // This is the clip that videoPanels hands out as completionSpinner.
    if (cong)
        if (auto p = cong->child("pros1")) {
            p->setVisible(true);
            p->gotoAndPlay(2);
        }
    displayIncentivizedAd();
}

void Shell::mcNextagnfn() {
    sound.btnSoundFun();
    // The level after the one just completed, whatever ssst says now: a cloud record adopted over the
    // completion panel brings the ssst of another device.
    int next = completedLevel() + 1;
    // The finished level is unloaded first. ssst has to be set before GameLoaded, which builds the
    // file name from it.
    MainMenu();
    f.ssst = next;
    // Each world keeps its own one-level list: after level 12 the first gets 13, after level 75
    // the second gets 76.
    if (f.ssst <= 75) {
        f.arrcurrentLevel = state::blankArray();
        f.arrcurrentLevel.array()->dense.push_back(rt::Value(f.ssst));
        st.persist("arrcurrentLevel");
    } else {
        f.arrcurrentLevel2 = state::blankArray();
        f.arrcurrentLevel2.array()->dense.push_back(rt::Value(f.ssst));
        st.persist("arrcurrentLevel2");
    }
    // The next level goes through the same road as a level chosen on the map.
    GameLoaded();
}

void Shell::GotoHome_Fun() {
    // With these flags MainMenu steps back one frame instead of going to "Title", and sends the
    // map clip to its frame 3.
    f.LevelVar = true;
    f.MenuVar = false;
    MainMenu();
}

void Shell::playAgainFun() {
    soundOff();
}

} // namespace qv::shell
