#pragma once
// A local game-services client that behaves as the real one would, for the window, the headless
// driver and tests. It keeps what the real service keeps on its servers in a folder of the storage
// folder, created when something is first stored:
//   account.json                  whether the player is signed in, and whether an account was chosen
//                                 (only then can a later launch sign in silently)
//   leaderboard.json              the best score per leaderboard
//   snapshots/NAME.data           a saved game's content, NAME.json its description and save time,
//                                 NAME.conflict.data a second version that conflicts with it
// Every call and every answer is written to the "games" activity, one stable line each; the player's id
// and name never are. What the driver's `service games ...` sets is the Script.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/clients/games_client.h"
#include "runtime/display/clip.h"
#include "runtime/events/event_loop.h"

namespace qv::rt {

class Stage;

class StandInGames final : public GamesClient {
  public:
    // The service's own limit on a saved game's content.
    static constexpr size_t kMaxSnapshotBytes = 3u << 20;
    static constexpr const char* kInstalledVersion = "24.1.0";
    // The leaderboard view's symbol in the program's library, and the instance name it is shown by.
    static constexpr const char* kViewSymbol = "games_leaderboard_view";
    static constexpr const char* kViewName = "leaderboardView";

    struct Script {
        int availabilityCode = GamesAvailability::kSuccess;
        double initMs = 100;    // from initialise to the initialised report
        double latencyMs = 150; // every other answer
        bool signInAccepts = true;
        bool listFails = false;
        bool openError = false; // the snapshot cannot be read
        bool createFails = false;
        SnapshotSave saveResult = SnapshotSave::Ok;
    };

    StandInGames(EventLoop& loop, std::filesystem::path folder);
    ~StandInGames() override;

    Script& script() { return script_; }
    const std::filesystem::path& folder() const { return folder_; }

    // As if the player had signed in (or out) on an earlier launch; takes effect at initialisation.
    void setAccount(bool signedIn);
    // A saved game put on the "server" from outside; false (and nothing changed) for a name the service
    // would refuse or content over its limit.
    bool putSnapshot(const std::string& name, const std::vector<uint8_t>& content);
    void removeSnapshot(const std::string& name);
    // A second version of the snapshot, so that opening it reports a conflict until it is resolved.
    bool putConflict(const std::string& name, const std::vector<uint8_t>& content);

    // Where the leaderboard view is shown: a clip made from the program's library by `factory`, added
    // on top of the stage. Without it the view closes as soon as it opened.
    using ViewFactory = std::function<ClipRef(std::string_view symbol)>;
    void setViewHost(Stage* stage, ViewFactory factory);

    // A valid snapshot name: 1 to 100 of A-Z a-z 0-9 . _ ~ -
    static bool validName(const std::string& name);

    // --- GamesClient
    bool supported() const override { return true; }
    GamesAvailability availability() override;
    bool isUserResolvableError(int code) const override;
    void showErrorDialog(int code) override;
    bool backendSupported() const override { return true; }
    void initialise(const GamesServiceDescription& description, std::function<void()> initialised) override;
    bool initialised() const override { return initialised_; }
    bool isSignedIn() const override { return initialised_ && account_.signedIn; }
    void signIn(SignIn mode, std::function<void(bool ok)> done) override;
    void signOut(std::function<void(bool ok)> done) override;
    void loadPlayer(std::function<void(std::optional<PlayerProfile>)> done) override;
    bool leaderboardsSupported() const override { return true; }
    void submitScore(const std::string& leaderboardId, int64_t score) override;
    void showLeaderboard(const std::string& leaderboardId, std::function<void()> closed) override;
    bool savedGamesSupported() const override { return savedGames_; }
    void listSnapshots(bool forceReload, std::function<void(SnapshotList)> done) override;
    void openSnapshot(const std::string& name, std::function<void(SnapshotOpen)> done) override;
    void createSnapshot(const std::string& name, std::function<void(SnapshotCreate)> done) override;
    void saveSnapshot(const std::string& name, std::optional<std::string> description,
                      std::vector<uint8_t> content, std::function<void(SnapshotSave)> done) override;
    void resolveConflict(const std::string& name, const Snapshot& chosen,
                         std::function<void(SnapshotOpen)> done) override;

  private:
    struct Account {
        bool signedIn = false;
        bool chosen = false;
    };
    void later(double ms, std::function<void()> fn);
    void log(const std::string& line);
    void loadAccount();
    void storeAccount();
    std::filesystem::path snapshotDir() const { return folder_ / "snapshots"; }
    std::filesystem::path dataPath(const std::string& name) const;
    std::filesystem::path metaPath(const std::string& name) const;
    std::filesystem::path conflictPath(const std::string& name) const;
    bool writeSnapshot(const std::string& name, const std::vector<uint8_t>& content,
                       const std::optional<std::string>& description);
    SnapshotInfo readInfo(const std::string& name) const;
    std::optional<std::vector<uint8_t>> readContent(const std::filesystem::path& p) const;
    std::map<std::string, int64_t> readScores() const;
    void closeView();

    EventLoop& loop_;
    std::filesystem::path folder_;
    Owner owner_;
    Script script_;
    Account account_;
    bool initialising_ = false;
    bool initialised_ = false;
    bool savedGames_ = false;
    Stage* stage_ = nullptr;
    ViewFactory factory_;
    ClipRef view_;
    std::function<void()> viewClosed_;
};

} // namespace qv::rt
