#pragma once
// The game-services client as the game uses it: the device's game-services runtime (availability,
// installed version, the system's dialog for a problem the player can fix), sign-in and sign-out, the
// player's profile, one leaderboard, and saved-game snapshots. Every answer comes later than the call
// that asked for it, on the loop's thread.
//
// The player's id and name are the player's own: a client hands them to the game and nothing else;
// the game never shows or logs them.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qv::rt {

// The device's game-services runtime: 0 when it is ready for use; any other code says what is missing.
struct GamesAvailability {
    static constexpr int kSuccess = 0;
    static constexpr int kServiceMissing = 1;
    static constexpr int kUpdateRequired = 2;
    static constexpr int kDisabled = 3;
    static constexpr int kInvalid = 9;

    int code = kSuccess;
    std::string installedVersion; // "" when nothing is installed
    bool ok() const { return code == kSuccess; }
};

// What the client is initialised for.
struct GamesServiceDescription {
    bool savedGames = false;
};

struct PlayerProfile {
    std::string id;
    std::string displayName;
};

// A saved game as a listing shows it.
struct SnapshotInfo {
    std::string name; // unique per game and player
    std::string description;
    double modifiedMs = 0; // milliseconds since the epoch of its last save, 0 when never saved
};

struct Snapshot {
    SnapshotInfo info;
    std::vector<uint8_t> content;
};

struct SnapshotList {
    bool ok = false;
    std::vector<SnapshotInfo> entries; // most recently saved first
};

struct SnapshotOpen {
    enum class Status {
        Ok,       // `snapshots` holds the opened snapshot
        Failed,   // the request did not go through (no network, no player)
        Error,    // the snapshot exists but could not be read
        NotFound, // no snapshot of that name
        Conflict, // two versions exist: `snapshots` holds the server's first, then the other
    };
    Status status = Status::Failed;
    std::vector<Snapshot> snapshots;
};

struct SnapshotCreate {
    bool ok = false;
    SnapshotInfo info;
};

enum class SnapshotSave { Ok, Error, Conflict };

class GamesClient {
  public:
    virtual ~GamesClient() = default;

    // The client exists on this platform at all.
    virtual bool supported() const = 0;

    // --- the device's game-services runtime
    virtual GamesAvailability availability() = 0;
    // The player can fix the problem behind `code` (install, update, enable the runtime).
    virtual bool isUserResolvableError(int code) const = 0;
    // The system's dialog that leads the player to the fix.
    virtual void showErrorDialog(int code) = 0;

    // --- initialisation and sign-in
    // The platform's game-services back-end can be used by this client.
    virtual bool backendSupported() const = 0;
    virtual void initialise(const GamesServiceDescription& description,
                            std::function<void()> initialised) = 0;
    virtual bool initialised() const = 0;
    virtual bool isSignedIn() const = 0;
    // Silent: with the account the player chose before, showing nothing. Interactive: the client may
    // show its account chooser.
    enum class SignIn { Silent, Interactive };
    virtual void signIn(SignIn mode, std::function<void(bool ok)> done) = 0;
    virtual void signOut(std::function<void(bool ok)> done) = 0;
    // The signed-in player's profile; nullopt when there is none or it could not be loaded.
    virtual void loadPlayer(std::function<void(std::optional<PlayerProfile>)> done) = 0;

    // --- the leaderboard
    virtual bool leaderboardsSupported() const = 0;
    virtual void submitScore(const std::string& leaderboardId, int64_t score) = 0;
    // The client's own view of the leaderboard; `closed` when the player leaves it.
    virtual void showLeaderboard(const std::string& leaderboardId, std::function<void()> closed) = 0;

    // --- saved games
    virtual bool savedGamesSupported() const = 0;
    // forceReload: ask the server, not the client's cache.
    virtual void listSnapshots(bool forceReload, std::function<void(SnapshotList)> done) = 0;
    virtual void openSnapshot(const std::string& name, std::function<void(SnapshotOpen)> done) = 0;
    virtual void createSnapshot(const std::string& name, std::function<void(SnapshotCreate)> done) = 0;
    // Replaces the snapshot's content (and its description, when one is given) and commits it.
    virtual void saveSnapshot(const std::string& name, std::optional<std::string> description,
                              std::vector<uint8_t> content, std::function<void(SnapshotSave)> done) = 0;
    // Ends a conflict with the version chosen; `done` reports the snapshot as opened afterwards.
    virtual void resolveConflict(const std::string& name, const Snapshot& chosen,
                                 std::function<void(SnapshotOpen)> done) = 0;
};

} // namespace qv::rt
