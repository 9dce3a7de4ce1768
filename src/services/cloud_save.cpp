#include "services/cloud_save.h"

#include "services/cloud_record.h"

namespace qv::svc {

CloudSave::CloudSave(ServiceHost& host, NoticePop& notice) : host_(host), notice_(notice), sound_(host) {}

CloudSave::~CloudSave() {
    alive_.reset();
    host_.loop().clear(probeTimeout_);
    host_.loop().clear(safety_);
    host_.loop().clear(createUpload_);
}

rt::GamesClient* CloudSave::client() const {
    return host_.gamesClient();
}

bool CloudSave::supported() const {
    rt::GamesClient* c = client();
    return c && c->supported();
}

bool CloudSave::signedIn() const {
    rt::GamesClient* c = client();
    return c && c->supported() && c->isSignedIn();
}

// --- the three checks

void CloudSave::firstAutomaticCheck(bool fromInitialisation) {
    auto& st = host_.state();
    st.f.CloudCheck1 = true;
    st.persist("CloudCheck1");
    st.MainStorage();
    st.f.isAutoCheck = true;
    if (fromInitialisation) st.f.LoadAndSave = false;
    CheckNetBeforeAutoSave();
}

rt::NetworkMonitor* CloudSave::monitor() {
    if (rt::NetworkMonitor* m = host_.cloudMonitor()) return m;
    // A shell without frame 4's monitor: this check brings its own.
    if (!ownMonitor_)
        ownMonitor_ =
            std::make_unique<rt::NetworkMonitor>(host_.loop(), host_.web(), host_.settings().probeAddress);
    return ownMonitor_.get();
}

void CloudSave::CheckNetBeforeAutoSave() {
    auto& f = host_.state().f;
    if (!f.isConnectedToGames) return;
    rt::NetworkMonitor* CloudMonitor2 = monitor();
    auto endProbe = [this, CloudMonitor2] {
        host_.loop().clear(probeTimeout_);
        probeTimeout_ = 0;
        CloudMonitor2->stop();
        CloudMonitor2->clearListener();
    };
    CloudMonitor2->setListener(guarded([this, endProbe](bool available) {
        if (!available) return; // the time-out still decides
        endProbe();
        auto& f = host_.state().f;
        // Whatever started meanwhile keeps its flags; the first check gives way and, being stored as
        // started, is not tried again.
        if (f.isLoading || f.isSaving) return;
        f.isAutoCheck = true;
        AutoCheckSnapShot();
    }));
    host_.loop().clear(probeTimeout_);
    probeTimeout_ = host_.loop().setTimeout(host_.shellOwner(), kProbeMs, guarded([this, endProbe] {
                                                endProbe();
                                                // No network in time: the first check is skipped for good.
                                                host_.state().f.isAutoCheck = false;
                                            }));
    CloudMonitor2->start();
}

void CloudSave::AutoSave() {
    auto& f = host_.state().f;
    if (!signedIn() || f.isSignInFailed || f.isSaving || f.LoadAndSave) return;
    // A check is listing or opening: its flags decide what it does with the cloud record, so a
    // background save must not change them under it. Dropped, as every refused request is.
    if (f.isLoading) return;
    f.isAutoCheck = false;
    f.LoadAndSave = true;
    AutoCheckSnapShot();
}

void CloudSave::CheckSnapShots() {
    if (!supported()) return;
    if (!signedIn()) {
        if (auto login = host_.docChild("loginpopup")) login->setVisible(true);
        return;
    }
    auto& f = host_.state().f;
    retrieveWorking();
    if (f.isLoading || f.isSaving) {
        // Another check or an upload is under way: this one cannot run now, and says so.
        retrieveFailed();
        return;
    }
    f.isAutoCheck = false;
    f.LoadAndSave = false;
    LoadSavedGames();
}

void CloudSave::AutoCheckSnapShot() {
    auto& f = host_.state().f;
    if (f.LoadAndSave && !f.isAutoCheck) CheckTimeToSave();
    LoadSavedGames();
}

void CloudSave::keepFirstCheckDone() {
    // The first check runs once per installation, whatever the adopted record says about it.
    auto& st = host_.state();
    st.f.CloudCheck1 = true;
    st.persist("CloudCheck1");
}

// --- listing, opening, creating

void CloudSave::LoadSavedGames() {
    auto& f = host_.state().f;
    Run kind = f.isAutoCheck ? Run::First : f.LoadAndSave ? Run::Background : Run::Manual;
    if (f.isLoading || f.isSaving) {
        refused(kind);
        return;
    }
    f.isLoading = true;
    run_ = kind;
    rt::GamesClient* c = client();
    if (!c || !c->savedGamesSupported()) {
        loadFailed();
        return;
    }
    c->listSnapshots(true, guarded([this](rt::SnapshotList list) {
                         if (!list.ok) {
                             loadFailed();
                         } else if (list.entries.empty()) {
                             CreateSaveGame();
                         } else {
                             savedGame_ = list.entries.front();
                             OpenSaveGame();
                         }
                     }));
}

void CloudSave::OpenSaveGame() {
    rt::GamesClient* c = client();
    if (!c || !savedGame_) {
        loadFailed();
        return;
    }
    c->openSnapshot(savedGame_->name, guarded([this](rt::SnapshotOpen r) { openResult(std::move(r)); }));
}

void CloudSave::openResult(rt::SnapshotOpen r) {
    auto& st = host_.state();
    auto& f = st.f;
    // A conflict is not resolved here: like an upload's conflict, it ends this check, and the next
    // check starts afresh.
    if (r.status != rt::SnapshotOpen::Status::Ok) {
        loadFailed();
        return;
    }
    // Nothing of an earlier record may stand in for a key this one lacks.
    f.CloudCoinCount = f.CloudLevelCount = f.CloudHeveanCount = f.CloudHellCount = f.CloudLifeCount = 0;
    sharedobj2_ = rt::Value::newObject();
    cloudText_.clear();
    for (const rt::Snapshot& s : r.snapshots) {
        cloudText_.assign(s.content.begin(), s.content.end());
        sharedobj2_ = cloudRecordFromText(cloudText_);
    }
    auto take = [this](const char* key, int32_t& counter) {
        rt::Value v = sharedobj2_.get(key);
        if (!v.isNullish()) counter = v.toInt();
    };
    take("totalCoins", f.CloudCoinCount);
    take("LearderValue", f.CloudLevelCount);
    take("LeaderVal_Heaven", f.CloudHeveanCount);
    take("LeaderVal_Hell", f.CloudHellCount);
    take("LifeFill_Count", f.CloudLifeCount);

    const bool first = f.isAutoCheck;
    const bool background = !first && f.LoadAndSave;
    const bool cloudAhead = f.CloudLevelCount > f.LearderValue;
    if (!first) fillCounts();
    if (first) {
        if (cloudAhead)
            adoptSilently();
        else
            UpdateSavedGames();
    } else if (background) {
        f.LoadAndSave = false;
        if (cloudAhead) {
            CheckTimeToSaveEnd();
            ShowSyncPop(2);
        } else {
            UpdateSavedGames();
        }
    } else {
        CheckTimeToSaveEnd();
        ShowSyncPop(1);
    }
    f.isLoading = false;
    f.isAutoCheck = false;
    if (!f.isSaving) run_ = Run::None;
}

void CloudSave::adoptSilently() {
    auto& st = host_.state();
    rt::Value fresh = cloudRecordFromText(cloudText_);
    if (!isAdoptable(fresh)) return; // never: a record ahead of this device holds tcoin
    st.sharedobj3 = fresh;
    st.f.isLoading = false;
    st.retriveDatas1();
    keepFirstCheckDone();
    st.MainStorage();
    host_.economyReplaced();
}

void CloudSave::CreateSaveGame() {
    rt::GamesClient* c = client();
    if (!c) {
        loadFailed();
        return;
    }
    c->createSnapshot(kSnapshotName, guarded([this](rt::SnapshotCreate r) {
                          auto& st = host_.state();
                          rt::GamesClient* c = client();
                          if (!r.ok || !c) {
                              loadFailed();
                              return;
                          }
                          savedGame_ = r.info;
                          st.f.isLoading = false;
                          // Nothing to choose between on a manual check: this device's progress becomes the
                          // cloud's.
                          if (run_ == Run::Manual)
                              if (auto pop = host_.docChild("RT_POP")) pop->setVisible(false);
                          // The new snapshot's two uploads belong together: nothing else starts between them.
                          st.f.isSaving = true;
                          c->saveSnapshot(savedGame_->name, std::nullopt, snapshotBytes(st.sharedobj3), {});
                          host_.loop().clear(createUpload_);
                          createUpload_ =
                              host_.loop().setTimeout(host_.shellOwner(), kCreateToUploadMs, guarded([this] {
                                                          createUpload_ = 0;
                                                          host_.state().f.isSaving = false;
                                                          UpdateSavedGames();
                                                      }));
                      }));
}

// --- uploading

void CloudSave::UpdateSavedGames() {
    auto& st = host_.state();
    if (st.f.isSaving) return;
    st.f.isSaving = true;
    CheckTimeToSave();
    rt::GamesClient* c = client();
    std::vector<uint8_t> bytes = snapshotBytes(st.sharedobj3);
    if (!c || !savedGame_ || bytes.empty()) {
        uploadEnded(rt::SnapshotSave::Error);
        return;
    }
    c->saveSnapshot(savedGame_->name, std::string(kDescription), std::move(bytes),
                    guarded([this](rt::SnapshotSave r) { uploadEnded(r); }));
}

void CloudSave::uploadEnded(rt::SnapshotSave r) {
    // Success, error and conflict alike leave nothing blocking the next check; a conflict is left for
    // the next check, which starts afresh.
    (void)r;
    auto& f = host_.state().f;
    f.isSaving = false;
    f.LoadAndSave = false;
    f.isLoading = false;
    f.isAutoCheck = false;
    CheckTimeToSaveEnd();
    run_ = Run::None;
}

// --- ends that did not go through

void CloudSave::loadFailed() {
    auto& f = host_.state().f;
    f.isLoading = false;
    f.isAutoCheck = false;
    f.LoadAndSave = false;
    if (run_ == Run::Background) CheckTimeToSaveEnd();
    if (run_ == Run::Manual) retrieveFailed();
    run_ = Run::None;
}

void CloudSave::refused(Run kind) {
    // Only what this request set is undone; the flags of the work under way stay as they are.
    auto& f = host_.state().f;
    if (kind == Run::First) f.isAutoCheck = false;
    if (kind == Run::Background) {
        f.LoadAndSave = false;
        CheckTimeToSaveEnd();
    }
    if (kind == Run::Manual) retrieveFailed();
}

} // namespace qv::svc
