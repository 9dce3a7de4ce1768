#pragma once
// The cloud saved game: the main save record mirrored into one snapshot of the game services.
//
// Three checks compare the cloud copy with this device's by the number of completed levels: a silent
// first check after the first sign-in (the cloud ahead is adopted, else this device is uploaded), a
// background save after progress (the cloud ahead asks the player, else upload), and the settings
// page's manual check (always asks). At most one listing and one upload run at a time; a request that
// finds one under way is dropped, not queued, and every way a check can end (success, failure,
// conflict) leaves the flags as a finished check does, so that the next one can start.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/clients/games_client.h"
#include "runtime/clients/network_monitor.h"
#include "services/notice_pop.h"
#include "services/service_host.h"
#include "services/sound_playback.h"

namespace qv::svc {

class CloudSave {
  public:
    static constexpr const char* kSnapshotName = "duzizaviDaveFile";
    static constexpr const char* kDescription = "Saved game of Duzizavid";
    static constexpr double kProbeMs = 3000;
    static constexpr double kCreateToUploadMs = 200;
    static constexpr double kIndicatorSafetyMs = 9000;
    static constexpr double kIndicatorShownX = 1120;
    static constexpr double kIndicatorRestX = 1346.25;
    static constexpr double kSlideSeconds = 0.5;

    CloudSave(ServiceHost& host, NoticePop& notice);
    ~CloudSave();
    CloudSave(const CloudSave&) = delete;
    CloudSave& operator=(const CloudSave&) = delete;

    // The first frames of the retrieve and sync popups (placed on the shell's timeline).
    void attachClips();

    // The first automatic check, once per installation, on the first sign-in; `fromInitialisation`:
    // the player was already signed in when the client became ready.
    void firstAutomaticCheck(bool fromInitialisation);
    void CheckNetBeforeAutoSave();
    // The background save after progress.
    void AutoSave();
    // The settings page's cloud button.
    void CheckSnapShots();
    void AutoCheckSnapShot();
    void LoadSavedGames();

    // The cloud record of the last opened snapshot (empty when it held none that can be adopted).
    const rt::Value& sharedobj2() const { return sharedobj2_; }
    const rt::SnapshotInfo* savedGame() const { return savedGame_ ? &*savedGame_ : nullptr; }

  private:
    enum class Run { None, First, Background, Manual };

    rt::GamesClient* client() const;
    rt::NetworkMonitor* monitor();
    bool supported() const;
    bool signedIn() const;
    // The client and the loop answer later; by then this object may be gone with the shell.
    template <class F> auto guarded(F fn) {
        std::weak_ptr<bool> alive = alive_;
        return [alive, fn = std::move(fn)](auto&&... args) mutable {
            if (alive.lock()) fn(std::forward<decltype(args)>(args)...);
        };
    }

    void OpenSaveGame();
    void openResult(rt::SnapshotOpen r);
    void CreateSaveGame();
    void UpdateSavedGames();
    void uploadEnded(rt::SnapshotSave r);
    // A listing or opening that did not go through, or a request refused while another runs.
    void loadFailed();
    void refused(Run kind);
    void endRun();

    void adoptSilently();
    void keepFirstCheckDone();
    void fillCounts();
    void ShowSyncPop(int variant);
    void chooseSave(unsigned choice);
    void proceed();
    void abort();
    void closeSyncPop();
    void removeSyncHandlers();
    void RestoreSuccess();

    void CheckTimeToSave();
    void CheckTimeToSaveEnd();
    void indicatorBack();

    void retrieveWorking();
    void retrieveFailed();
    void setLanguage(const rt::ClipRef& c);

    ServiceHost& host_;
    NoticePop& notice_;
    SoundPlayback sound_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    rt::Value sharedobj2_ = rt::Value::newObject();
    std::string cloudText_; // the opened snapshot's text, parsed afresh when it is adopted
    std::optional<rt::SnapshotInfo> savedGame_;
    Run run_ = Run::None;

    std::unique_ptr<rt::NetworkMonitor> ownMonitor_;
    rt::TimerId probeTimeout_ = 0;
    rt::TimerId safety_ = 0;
    rt::TimerId createUpload_ = 0;
};

} // namespace qv::svc
