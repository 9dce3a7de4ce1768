// What the player sees of the cloud saved game: the retrieve popup RT_POP of a manual check, the sync
// popup SYNC_POP that lets the player choose between the cloud's progress and this device's, the
// upload indicator saveMc and the restore notice.

#include "services/clip_motion.h"
#include "services/cloud_record.h"
#include "services/cloud_save.h"

namespace qv::svc {

namespace {
// Keys of the popups' listeners, so that a handler can be removed again.
const char kRetrieveCloseKey = 0, kSyncCloseKey = 0, kCloudKey = 0, kLocalKey = 0, kYesKey = 0, kNoKey = 0;

rt::ClipRef part(const rt::ClipRef& c, std::string_view name) {
    return c ? c->child(name) : nullptr;
}

void onTap(const rt::ClipRef& c, const void* key, std::function<void()> fn) {
    if (c) c->addEventListener(rt::ev::Click, key, [fn = std::move(fn)](rt::PointerEvent&) { fn(); });
}
} // namespace

void CloudSave::setLanguage(const rt::ClipRef& c) {
    if (c) c->gotoAndStop(host_.state().f.Language);
}

void CloudSave::attachClips() {
    std::weak_ptr<rt::Clip> weakRt = host_.docChild("RT_POP");
    if (auto pop = weakRt.lock())
        pop->addFrameScript(0, [this, weakRt] {
            auto pop = weakRt.lock();
            if (!pop) return;
            pop->stop();
            pop->setVisible(false);
            if (auto spinner = part(pop, "pros")) spinner->gotoAndStop(1);
            onTap(part(pop, "btnClose"), &kRetrieveCloseKey, [this, weakRt] {
                sound_.btnSoundFun();
                if (auto p = weakRt.lock()) p->setVisible(false);
            });
        });
    std::weak_ptr<rt::Clip> weakSync = host_.docChild("SYNC_POP");
    if (auto pop = weakSync.lock())
        pop->addFrameScript(0, [this, weakSync] {
            auto pop = weakSync.lock();
            if (!pop) return;
            pop->stop();
            if (auto alert = part(pop, "alert")) alert->setVisible(false);
            onTap(part(pop, "btnClose"), &kSyncCloseKey, [this] { closeSyncPop(); });
        });
}

// --- the retrieve popup

void CloudSave::retrieveWorking() {
    rt::ClipRef pop = host_.docChild("RT_POP");
    if (!pop) return;
    pop->setVisible(true);
    if (auto b = part(pop, "btnClose")) b->setVisible(false);
    for (const char* n : {"txt1", "txt2"})
        if (auto t = part(pop, n)) {
            t->setVisible(std::string_view(n) == "txt1");
            setLanguage(t);
        }
    if (auto spinner = part(pop, "pros")) spinner->gotoAndPlay(2);
}

void CloudSave::retrieveFailed() {
    rt::ClipRef pop = host_.docChild("RT_POP");
    if (!pop) return;
    if (auto b = part(pop, "btnClose")) b->setVisible(true);
    if (auto t = part(pop, "txt1")) t->setVisible(false);
    if (auto t = part(pop, "txt2")) t->setVisible(true);
    if (auto spinner = part(pop, "pros")) spinner->stop();
}

// --- the sync popup

void CloudSave::fillCounts() {
    rt::ClipRef pop = host_.docChild("SYNC_POP");
    if (!pop) return;
    const auto& f = host_.state().f;
    auto put = [&](const char* name, const std::string& text) {
        if (auto t = part(pop, name)) t->setText(text);
    };
    put("lvl_count", std::to_string(f.CloudLevelCount));
    put("lvl_count_local", std::to_string(f.LearderValue));
    put("heaven_count", std::to_string(f.CloudHeveanCount));
    put("heaven_count_local", std::to_string(f.LeaderVal_Heaven));
    put("hell_count", std::to_string(f.CloudHellCount));
    put("hell_count_local", std::to_string(f.LeaderVal_Hell));
    put("coin_count", ":" + std::to_string(f.CloudCoinCount));
    put("coin_count_local", ":" + std::to_string(f.totalCoins));
    // Hearts are shown as the hearts left, not the broken ones the record counts.
    put("life_count", ":" + std::to_string(5 - f.CloudLifeCount));
    put("life_count_local", ":" + std::to_string(5 - f.LifeFill_Count));
}

void CloudSave::ShowSyncPop(int variant) {
    rt::ClipRef pop = host_.docChild("SYNC_POP");
    if (!pop) return;
    bool opening = !pop->visible();
    pop->setVisible(true);
    // A background save finds the cloud ahead at any time, also over a running level.
    if (opening) host_.dialogOverLevel(true);
    // The variant's frame first: its caption is made when that frame is entered.
    rt::ClipRef cloudAlert = part(pop, "cloud_alert");
    if (cloudAlert) cloudAlert->gotoAndStop(variant);
    for (const char* n : {"txt1", "txt2", "txt3", "txt4", "lbl_levels", "lbl_heaven", "lbl_hell",
                          "LoadcloudSave", "LoadlocalSave"})
        setLanguage(part(pop, n));
    setLanguage(part(cloudAlert, "txt2"));
    if (auto retrieve = host_.docChild("RT_POP")) retrieve->setVisible(false);
    rt::ClipRef alert = part(pop, "alert");
    onTap(part(pop, "LoadcloudSave"), &kCloudKey, [this] { chooseSave(2); });
    onTap(part(pop, "LoadlocalSave"), &kLocalKey, [this] { chooseSave(1); });
    onTap(part(alert, "yes"), &kYesKey, [this] { proceed(); });
    onTap(part(alert, "no"), &kNoKey, [this] { abort(); });
}

void CloudSave::chooseSave(unsigned choice) {
    sound_.btnSoundFun();
    rt::ClipRef alert = part(host_.docChild("SYNC_POP"), "alert");
    if (!alert) return;
    alert->setVisible(true);
    host_.state().f.CloudOrLocal = static_cast<int>(choice);
    rt::ClipRef sure = part(alert, "sure_txt");
    if (sure) sure->gotoAndStop(choice == 1 ? 1 : 2);
    setLanguage(part(sure, "txt2"));
    setLanguage(part(alert, "txt1"));
    setLanguage(part(part(alert, "yes"), "txt1"));
    setLanguage(part(part(alert, "no"), "txt1"));
}

void CloudSave::proceed() {
    sound_.btnSoundFun();
    auto& st = host_.state();
    rt::ClipRef pop = host_.docChild("SYNC_POP");
    if (auto alert = part(pop, "alert")) alert->setVisible(false);
    bool wasShown = pop && pop->visible();
    if (pop) pop->setVisible(false);
    if (st.f.CloudOrLocal == 2) {
        if (isAdoptable(sharedobj2_)) {
            st.sharedobj3 = sharedobj2_;
            st.retriveDatas1();
            keepFirstCheckDone();
            st.f.isLoading = false;
            st.MainStorage();
            host_.economyReplaced();
            RestoreSuccess();
        } else {
            // The cloud held nothing that can stand for a saved game: this device's progress stays.
            host_.trace("cloud record not adopted");
        }
    } else if (st.f.CloudOrLocal == 1) {
        UpdateSavedGames();
    }
    st.f.CloudOrLocal = 0;
    removeSyncHandlers();
    if (wasShown) host_.dialogOverLevel(false);
}

void CloudSave::abort() {
    sound_.btnSoundFun();
    host_.state().f.CloudOrLocal = 0;
    if (auto alert = part(host_.docChild("SYNC_POP"), "alert")) alert->setVisible(false);
}

void CloudSave::closeSyncPop() {
    sound_.btnSoundFun();
    rt::ClipRef pop = host_.docChild("SYNC_POP");
    if (!pop) return;
    // Closed without a choice: a half-made one does not wait for the next time it opens.
    if (auto alert = part(pop, "alert")) alert->setVisible(false);
    host_.state().f.CloudOrLocal = 0;
    bool wasShown = pop->visible();
    pop->setVisible(false);
    if (wasShown) host_.dialogOverLevel(false);
}

void CloudSave::removeSyncHandlers() {
    rt::ClipRef pop = host_.docChild("SYNC_POP");
    rt::ClipRef alert = part(pop, "alert");
    if (auto b = part(pop, "LoadcloudSave")) b->removeEventListener(rt::ev::Click, &kCloudKey);
    if (auto b = part(pop, "LoadlocalSave")) b->removeEventListener(rt::ev::Click, &kLocalKey);
    if (auto b = part(alert, "yes")) b->removeEventListener(rt::ev::Click, &kYesKey);
    if (auto b = part(alert, "no")) b->removeEventListener(rt::ev::Click, &kNoKey);
}

void CloudSave::RestoreSuccess() {
    host_.state().f.isSaving = false;
    CheckTimeToSaveEnd();
    notice_.show(NoticePop::Text::Restored, NoticePop::kRestoreY);
}

// --- the upload indicator

void CloudSave::CheckTimeToSave() {
    rt::ClipRef save = host_.docChild("saveMc");
    if (save && signedIn()) {
        std::weak_ptr<rt::Clip> weakMc = part(save, "mc");
        slideClip(host_.loop(), host_.shellOwner(), save, Axis::X, kIndicatorShownX, kSlideSeconds, [weakMc] {
            if (auto mc = weakMc.lock()) mc->gotoAndPlay(2);
        });
    }
    // One safety time-out at a time: a second upload's indicator replaces the first one's.
    host_.loop().clear(safety_);
    safety_ = host_.loop().setTimeout(host_.shellOwner(), kIndicatorSafetyMs, guarded([this] {
                                          safety_ = 0;
                                          indicatorBack();
                                      }));
}

void CloudSave::CheckTimeToSaveEnd() {
    host_.loop().clear(safety_);
    safety_ = 0;
    rt::ClipRef save = host_.docChild("saveMc");
    if (!save) return;
    if (!signedIn()) {
        // Signed out meanwhile: the indicator still goes away, at once, as the safety time-out would.
        indicatorBack();
        return;
    }
    if (auto mc = part(save, "mc")) mc->gotoAndStop(1);
    slideClip(host_.loop(), host_.shellOwner(), save, Axis::X, kIndicatorRestX, kSlideSeconds);
}

void CloudSave::indicatorBack() {
    rt::ClipRef save = host_.docChild("saveMc");
    if (!save) return;
    stopSlide(host_.loop(), save, Axis::X);
    if (auto mc = part(save, "mc")) mc->gotoAndStop(1);
    save->setX(kIndicatorRestX);
}

} // namespace qv::svc
