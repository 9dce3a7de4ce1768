/*
 * Answers game-service requests from local files, with delays and forced failures taken from
 * script_. Account and saved-game requests log the call, then answer through later(), and they
 * check sign-in when the timer fires, not when the call is made. Initialisation has to finish
 * first, because isSignedIn() is false until then; saved games also need the savedGames flag given
 * to initialise. Scores are handled at once, without a timer. The leaderboard view and its
 * callback live in view_ and viewClosed_ until closeView ends both.
 */
#include "runtime/clients/stand_in_games.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "runtime/display/stage.h"
#include "runtime/events/activity_log.h"
#include "runtime/storage/atomic_file.h"
#include "runtime/text/json_reader.h"
#include "runtime/text/json_writer.h"

namespace qv::rt {

namespace {

constexpr size_t kMaxSmallFile = 64u << 10; // account, scores and descriptions are a few bytes

// A file that cannot be read, does not parse or holds something other than an object gives
// nullopt, so callers can look up members straight away and fall back to defaults.
std::optional<Value> readJsonFile(const std::filesystem::path& p) {
    FileContent c = readWholeFile(p, kMaxSmallFile);
    if (!c.ok()) return std::nullopt;
    auto r = readJson(std::string_view(reinterpret_cast<const char*>(c.bytes.data()), c.bytes.size()));
    if (!r.ok() || !r.value.isObject()) return std::nullopt;
    return r.value;
}

bool writeJsonFile(const std::filesystem::path& p, const Value& v) {
    auto text = writeJson(v);
    if (!text.ok()) return false;
    std::error_code ec;
    // An error here is not looked at, because the write that follows decides the result.
    std::filesystem::create_directories(p.parent_path(), ec);
    const std::string& s = text.value;
    return writeFileAtomic(p, std::span(reinterpret_cast<const uint8_t*>(s.data()), s.size()));
}

// Wall-clock time since the Unix epoch, so that save times from different launches can be
// compared.
double wallClockMs() {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

const char* availabilityText(int code) {
    switch (code) {
    case GamesAvailability::kSuccess:
        return "success";
    case GamesAvailability::kServiceMissing:
        return "service missing";
    case GamesAvailability::kUpdateRequired:
        return "update required";
    case GamesAvailability::kDisabled:
        return "disabled";
    default:
        return "invalid";
    }
}

} // namespace

StandInGames::StandInGames(EventLoop& loop, std::filesystem::path folder)
    : loop_(loop), folder_(std::move(folder)), owner_(loop, "games stand-in") {
    // Only the stored choice is known from here on; isSignedIn() stays false until initialise has
    // completed.
    loadAccount();
}

// Answers still waiting are cancelled and their callbacks never run. An open view is removed
// without its closed callback.
StandInGames::~StandInGames() {
    owner_.cancelAll();
    if (view_) view_->removeFromParent();
}

// Names become file names in the snapshot folder, so slashes and backslashes are refused. The
// explicit ASCII ranges keep the result independent of the locale.
bool StandInGames::validName(const std::string& name) {
    if (name.empty() || name.size() > 100) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '_' || c == '~' || c == '-';
    });
}

// Every delayed answer goes through here and so belongs to owner_, which lets the destructor
// cancel them together; the callbacks capture this.
void StandInGames::later(double ms, std::function<void()> fn) {
    loop_.setTimeout(owner_, ms, std::move(fn));
}

void StandInGames::log(const std::string& line) {
    logActivity("games", line);
}

// --- account

void StandInGames::loadAccount() {
    // Reset first, so a missing or unreadable file means signed out with no account chosen.
    account_ = {};
    if (auto v = readJsonFile(folder_ / "account.json")) {
        account_.signedIn = v->get("signedIn").isBool() && v->get("signedIn").rawBool();
        // Being signed in implies a chosen account, whatever the file says: signedIn true with
        // chosen false loads as true for both.
        account_.chosen = account_.signedIn || (v->get("chosen").isBool() && v->get("chosen").rawBool());
    }
}

void StandInGames::storeAccount() {
    Value v = Value::newObject();
    v.set("signedIn", account_.signedIn);
    v.set("chosen", account_.chosen);
    writeJsonFile(folder_ / "account.json", v);
}

// Changes memory and file together. Signing out also clears the choice, so a later silent sign-in
// fails until the player signs in interactively.
void StandInGames::setAccount(bool signedIn) {
    account_.signedIn = signedIn;
    account_.chosen = signedIn;
    storeAccount();
}

// --- the device's runtime

GamesAvailability StandInGames::availability() {
    GamesAvailability a;
    a.code = script_.availabilityCode;
    // With the service missing there is no version to report, and the field keeps its default.
    if (a.code != GamesAvailability::kServiceMissing) a.installedVersion = kInstalledVersion;
    log(std::string("availability ") + availabilityText(a.code));
    return a;
}

bool StandInGames::isUserResolvableError(int code) const {
    return code == GamesAvailability::kServiceMissing || code == GamesAvailability::kUpdateRequired ||
           code == GamesAvailability::kDisabled;
}

void StandInGames::showErrorDialog(int code) {
    log(std::string("error dialog ") + availabilityText(code));
}

// --- initialisation and sign-in

void StandInGames::initialise(const GamesServiceDescription& description, std::function<void()> initialised) {
    log(description.savedGames ? "initialise with saved games" : "initialise");
    if (script_.availabilityCode != GamesAvailability::kSuccess) {
        // Without the device's runtime the client never becomes ready.
        log("initialise failed");
        return;
    }
    // Initialisation runs once, and the first call's savedGames choice stands. A repeat call has
    // its callback run only if the client is ready already; during the wait the callback is not
    // kept.
    if (initialised_ || initialising_) {
        if (initialised_ && initialised) later(0, std::move(initialised));
        return;
    }
    initialising_ = true;
    // The flag is copied out of the description, a reference that may no longer be valid when the
    // timer fires.
    later(script_.initMs, [this, savedGames = description.savedGames, initialised = std::move(initialised)] {
        initialising_ = false;
        initialised_ = true;
        savedGames_ = savedGames;
        // Read again, so that an account file changed since construction counts. This comes before
        // the callback, which may ask isSignedIn() at once.
        loadAccount();
        log("initialised");
        if (initialised) initialised();
    });
}

void StandInGames::signIn(SignIn mode, std::function<void(bool ok)> done) {
    bool interactive = mode == SignIn::Interactive;
    log(interactive ? "sign-in interactive" : "sign-in silent");
    if (interactive && initialised_) log("account chooser");
    later(script_.latencyMs, [this, interactive, done = std::move(done)] {
        // A silent sign-in needs an account chosen earlier, while an interactive one makes that
        // choice itself. After a sign-out, for example, silent answers false until an interactive
        // sign-in succeeds. A failure leaves the account as it was.
        bool ok = initialised_ && script_.signInAccepts && (interactive || account_.chosen);
        if (ok) {
            account_.signedIn = true;
            account_.chosen = true;
            storeAccount();
        }
        // "refused" is kept for an interactive attempt on a ready client; a silent attempt or a
        // client that is not ready logs "failed".
        log(ok ? "sign-in ok" : interactive && initialised_ ? "sign-in refused" : "sign-in failed");
        if (done) done(ok);
    });
}

void StandInGames::signOut(std::function<void(bool ok)> done) {
    log("sign-out");
    later(script_.latencyMs, [this, done = std::move(done)] {
        // Signing out when nobody is signed in answers false and leaves the file alone.
        bool ok = isSignedIn();
        if (ok) {
            // The account is forgotten too: the next sign-in asks the player again.
            account_ = {};
            storeAccount();
        }
        log(ok ? "sign-out ok" : "sign-out failed");
        if (done) done(ok);
    });
}

void StandInGames::loadPlayer(std::function<void(std::optional<PlayerProfile>)> done) {
    log("load player");
    later(script_.latencyMs, [this, done = std::move(done)] {
        std::optional<PlayerProfile> p;
        // When signed out, the callback still runs, with an empty optional.
        if (isSignedIn()) p = PlayerProfile{"g07341298016453", "Local Player"};
        log(p ? "player loaded" : "player not loaded");
        if (done) done(std::move(p));
    });
}

// --- the leaderboard

std::map<std::string, int64_t> StandInGames::readScores() const {
    // A missing file gives an empty map, and entries that are not numbers are passed over.
    std::map<std::string, int64_t> out;
    if (auto v = readJsonFile(folder_ / "leaderboard.json"))
        for (auto& [k, s] : v->object()->members.entries())
            if (s.isNumeric()) out[k.str()] = static_cast<int64_t>(s.toNumber());
    return out;
}

void StandInGames::submitScore(const std::string& leaderboardId, int64_t score) {
    log("submit score " + leaderboardId + " " + std::to_string(score));
    // A score sent while signed out is dropped; the caller gets no answer either way.
    if (!isSignedIn()) return;
    auto scores = readScores();
    auto it = scores.find(leaderboardId);
    // With 500 stored, 300 or 500 leaves the file untouched and 501 replaces it.
    if (it != scores.end() && it->second >= score) return; // a leaderboard keeps the best
    scores[leaderboardId] = score;
    Value v = Value::newObject();
    // The whole file is rewritten from the map. Scores that fit 32 bits are stored as integers and
    // larger ones as doubles, which are exact for whole numbers up to 2^53.
    for (auto& [k, s] : scores)
        v.set(k,
              s >= INT32_MIN && s <= INT32_MAX ? Value(static_cast<int>(s)) : Value(static_cast<double>(s)));
    writeJsonFile(folder_ / "leaderboard.json", v);
}

void StandInGames::setViewHost(Stage* stage, ViewFactory factory) {
    stage_ = stage;
    factory_ = std::move(factory);
}

void StandInGames::showLeaderboard(const std::string& leaderboardId, std::function<void()> closed) {
    log("show leaderboard " + leaderboardId);
    // There is room for one view and one callback, so an open view is closed, and its callback
    // run, before the new one takes over.
    if (view_) closeView();
    // Without a stage, a factory, a signed-in player or a clip from the factory, the caller is
    // still told "closed", after the usual delay.
    ClipRef view = stage_ && factory_ && isSignedIn() ? factory_(kViewSymbol) : nullptr;
    if (!view) {
        later(script_.latencyMs, [this, closed = std::move(closed)] {
            log("leaderboard closed");
            if (closed) closed();
        });
        return;
    }
    auto scores = readScores();
    auto it = scores.find(leaderboardId);
    if (auto t = view->child("score_txt")) t->setText(it == scores.end() ? "-" : std::to_string(it->second));
    view->setName(kViewName);
    viewClosed_ = std::move(closed);
    // Only the address matters: it identifies this listener on the button.
    static const char kCloseKey = 0;
    if (auto b = view->child("close_btn"))
        b->addEventListener(ev::Click, &kCloseKey, [this](PointerEvent&) {
            // The view goes away after this handler has returned.
            later(0, [this] { closeView(); });
        });
    view_ = view;
    stage_->root()->addChild(view);
}

void StandInGames::closeView() {
    // Two quick clicks queue two closes; the second finds no view and does nothing, so the
    // callback runs once.
    if (!view_) return;
    view_->removeFromParent();
    view_.reset();
    log("leaderboard closed");
    // Moved out and cleared before the call, because the callback may open the leaderboard again
    // and set viewClosed_ anew.
    auto fn = std::move(viewClosed_);
    viewClosed_ = nullptr;
    if (fn) fn();
}

// --- saved games

std::filesystem::path StandInGames::dataPath(const std::string& name) const {
    return snapshotDir() / (name + ".data");
}
std::filesystem::path StandInGames::metaPath(const std::string& name) const {
    return snapshotDir() / (name + ".json");
}
std::filesystem::path StandInGames::conflictPath(const std::string& name) const {
    return snapshotDir() / (name + ".conflict.data");
}

std::optional<std::vector<uint8_t>> StandInGames::readContent(const std::filesystem::path& p) const {
    FileContent c = readWholeFile(p, kMaxSnapshotBytes);
    if (!c.ok()) return std::nullopt;
    // A member of a local is not moved by a plain return, so the explicit move avoids copying up
    // to 3 MiB.
    return std::move(c.bytes);
}

// Missing metadata is no error: the name is filled in regardless, while description and time keep
// their defaults.
SnapshotInfo StandInGames::readInfo(const std::string& name) const {
    SnapshotInfo info;
    info.name = name;
    if (auto v = readJsonFile(metaPath(name))) {
        if (v->get("description").isString()) info.description = v->get("description").rawString();
        if (v->get("modified").isNumeric()) info.modifiedMs = v->get("modified").toNumber();
    }
    return info;
}

// Callers check the name and size beforehand. A description of nullopt keeps the stored one, while
// an empty string clears it. Content goes first, so if it cannot be written the metadata stays as
// it was.
bool StandInGames::writeSnapshot(const std::string& name, const std::vector<uint8_t>& content,
                                 const std::optional<std::string>& description) {
    std::error_code ec;
    std::filesystem::create_directories(snapshotDir(), ec);
    if (!writeFileAtomic(dataPath(name), content)) return false;
    SnapshotInfo old = readInfo(name);
    Value meta = Value::newObject();
    meta.set("description", description ? *description : old.description);
    meta.set("modified", Value(wallClockMs()));
    return writeJsonFile(metaPath(name), meta);
}

bool StandInGames::putSnapshot(const std::string& name, const std::vector<uint8_t>& content) {
    if (!validName(name) || content.size() > kMaxSnapshotBytes) return false;
    return writeSnapshot(name, content, std::nullopt);
}

void StandInGames::removeSnapshot(const std::string& name) {
    if (!validName(name)) return;
    std::error_code ec;
    // Files that do not exist are no error, so a snapshot without a conflict is removed the same
    // way.
    for (const auto& p : {dataPath(name), metaPath(name), conflictPath(name)})
        std::filesystem::remove(p, ec);
}

// Writes only the second version. It shows up once NAME.data exists too, because openSnapshot
// looks for that file first.
bool StandInGames::putConflict(const std::string& name, const std::vector<uint8_t>& content) {
    if (!validName(name) || content.size() > kMaxSnapshotBytes) return false;
    std::error_code ec;
    std::filesystem::create_directories(snapshotDir(), ec);
    return writeFileAtomic(conflictPath(name), content);
}

// Both modes read the same folder; forceReload changes only the log line.
void StandInGames::listSnapshots(bool forceReload, std::function<void(SnapshotList)> done) {
    log(forceReload ? "list snapshots from the server" : "list snapshots");
    later(script_.latencyMs, [this, done = std::move(done)] {
        SnapshotList list;
        list.ok = isSignedIn() && savedGames_ && !script_.listFails;
        if (list.ok) {
            std::error_code ec;
            // If the folder does not exist yet, ec is set and the loop is skipped, which gives a
            // successful, empty list.
            for (auto it = std::filesystem::directory_iterator(snapshotDir(), ec);
                 !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
                std::string file = it->path().filename().string();
                const std::string ext = ".data";
                // Content files alone count as entries: "slot1.data" becomes "slot1", while
                // "slot1.json" and a bare ".data" are passed over.
                if (file.size() <= ext.size() || file.compare(file.size() - ext.size(), ext.size(), ext) != 0)
                    continue;
                std::string name = file.substr(0, file.size() - ext.size());
                // ".conflict" has 9 characters. "slot1.conflict.data" is a second version of slot1
                // and must not be listed as a game of its own.
                if (name.size() > 9 && name.compare(name.size() - 9, 9, ".conflict") == 0) continue;
                if (validName(name)) list.entries.push_back(readInfo(name));
            }
            // Newest first, with equal times ordered by name, since a directory is read in no
            // particular order.
            std::sort(list.entries.begin(), list.entries.end(),
                      [](const SnapshotInfo& a, const SnapshotInfo& b) {
                          return a.modifiedMs != b.modifiedMs ? a.modifiedMs > b.modifiedMs : a.name < b.name;
                      });
        }
        log(list.ok ? "list ok " + std::to_string(list.entries.size()) : std::string("list failed"));
        if (done) done(std::move(list));
    });
}

void StandInGames::openSnapshot(const std::string& name, std::function<void(SnapshotOpen)> done) {
    log("open " + name);
    later(script_.latencyMs, [this, name, done = std::move(done)] {
        SnapshotOpen r;
        // The order of the checks decides the answer: a missing snapshot reports NotFound even
        // when openError is set, so the scripted error affects only snapshots that exist.
        if (!isSignedIn() || !savedGames_ || !validName(name)) {
            r.status = SnapshotOpen::Status::Failed;
        } else if (!std::filesystem::exists(dataPath(name))) {
            r.status = SnapshotOpen::Status::NotFound;
        } else if (script_.openError) {
            r.status = SnapshotOpen::Status::Error;
        } else {
            auto server = readContent(dataPath(name));
            if (!server) {
                r.status = SnapshotOpen::Status::Error;
            } else {
                r.status = SnapshotOpen::Status::Ok;
                r.snapshots.push_back({readInfo(name), std::move(*server)});
                // In a conflict the stored version is at index 0 and the other at index 1. Both
                // carry the same info, as the second version has no metadata file.
                if (auto other = readContent(conflictPath(name))) {
                    r.status = SnapshotOpen::Status::Conflict;
                    r.snapshots.push_back({readInfo(name), std::move(*other)});
                }
            }
        }
        // Indexed by the status value, so the texts must stay in the order of
        // SnapshotOpen::Status.
        static const char* const kText[] = {"ok", "failed", "error", "not found", "conflict"};
        log("open " + name + " " + kText[static_cast<int>(r.status)]);
        if (done) done(std::move(r));
    });
}

void StandInGames::createSnapshot(const std::string& name, std::function<void(SnapshotCreate)> done) {
    log("create " + name);
    later(script_.latencyMs, [this, name, done = std::move(done)] {
        SnapshotCreate r;
        r.ok = isSignedIn() && savedGames_ && !script_.createFails && validName(name);
        // An existing name succeeds with its content untouched. A new one gets empty content, and
        // the empty string, unlike nullopt, clears any description left in an old metadata file.
        if (r.ok && !std::filesystem::exists(dataPath(name))) r.ok = writeSnapshot(name, {}, std::string());
        if (r.ok) r.info = readInfo(name);
        log("create " + name + (r.ok ? " ok" : " failed"));
        if (done) done(std::move(r));
    });
}

void StandInGames::saveSnapshot(const std::string& name, std::optional<std::string> description,
                                std::vector<uint8_t> content, std::function<void(SnapshotSave)> done) {
    log("save " + name + (description ? " \"" + *description + "\"" : std::string()));
    later(script_.latencyMs, [this, name, description = std::move(description), content = std::move(content),
                              done = std::move(done)] {
        // A scripted result other than Ok is passed on as it is, and nothing is written.
        SnapshotSave r = script_.saveResult;
        if (r == SnapshotSave::Ok) {
            // The write comes last, so it happens only when the other conditions hold. Content of
            // exactly 3145728 bytes is accepted; one byte more gives Error.
            bool ok = isSignedIn() && savedGames_ && validName(name) && content.size() <= kMaxSnapshotBytes &&
                      writeSnapshot(name, content, description);
            if (!ok) r = SnapshotSave::Error;
        }
        log("save " + name +
            (r == SnapshotSave::Ok      ? " ok"
             : r == SnapshotSave::Error ? " error"
                                        : " conflict"));
        if (done) done(r);
    });
}

void StandInGames::resolveConflict(const std::string& name, const Snapshot& chosen,
                                   std::function<void(SnapshotOpen)> done) {
    log("resolve " + name);
    // The chosen content is copied, as the caller's Snapshot may be gone when the timer fires.
    later(script_.latencyMs, [this, name, content = chosen.content, done = std::move(done)] {
        SnapshotOpen r;
        r.status = SnapshotOpen::Status::Failed;
        if (isSignedIn() && savedGames_ && validName(name) && writeSnapshot(name, content, std::nullopt)) {
            std::error_code ec;
            // Removed only after the chosen content has been written; after a failed write the
            // next open still reports the conflict.
            std::filesystem::remove(conflictPath(name), ec);
            r.status = SnapshotOpen::Status::Ok;
            // The info is read afresh and so carries the new save time, with the stored
            // description kept.
            r.snapshots.push_back({readInfo(name), content});
        }
        log("resolve " + name + (r.status == SnapshotOpen::Status::Ok ? " ok" : " failed"));
        if (done) done(std::move(r));
    });
}

} // namespace qv::rt
