/*
 * Loads, checks and saves the player's progress. At start-up `openDecadeFiles` has to run before
 * `startupRead`, because decade copies inside the main record replace what the decade files gave.
 * During play `persist` and `WriteGameData` change the main record in memory and `MainStorage`
 * puts it on disk, while `storeData1` writes its decade file at once. Write results go through
 * `said`, so a failed save is reported but does not stop the game.
 */
#include "state/shell_state.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "runtime/events/activity_log.h"
#include "runtime/storage/atomic_file.h"

#include "state/languages.h"
#include "state/save_io.h"

namespace qv::state {

int decadeOf(int level) {
    // Clamping keeps the result a valid index into `decades`: 0 gives 0, 80 gives 79 / 10 = 7, 81
    // gives 8 and 999 gives 14.
    if (level < 1) level = 1;
    if (level > kLevels) level = kLevels;
    return (level - 1) / 10;
}

std::string decadeRecordName(int d) {
    // This name is a key in the saved main record, so a change to its form would leave decades
    // saved earlier unread.
    return "Object" + std::to_string(10 * d + 1) + "to" + std::to_string(10 * d + 10);
}

std::string decadeFileName(int d) {
    return "File" + std::to_string(10 * d + 1) + "to" + std::to_string(10 * d + 10) + ".conf";
}

ShellState::ShellState(std::string storageDir) : dir_(std::move(storageDir)) {
    sharedobj = rt::Value::newObject();
    sharedobj.set("data", rt::Value::newObject());
    sharedobj3 = rt::Value::newObject();
    sharedobj3.set("data", rt::Value::newObject());
    for (auto& d : decades)
        d = rt::Value::newObject();
}

std::string ShellState::pathOf(const std::string& file) const {
    return dir_ + "/" + file;
}

void ShellState::removeStaleTemporaries() {
    rt::removeStaleTemporaries(dir_);
}

void ShellState::openDecadeFiles() {
    for (int d = 0; d < kDecades; ++d) {
        // The reset comes first, so a file that cannot be read, or that holds something other than
        // an object, leaves an empty record and no old data.
        decades[static_cast<size_t>(d)] = rt::Value::newObject();
        std::string p = pathOf(decadeFileName(d));
        if (io::exists(p)) {
            auto v = io::readValueFile(p);
            if (v && v->isObject()) decades[static_cast<size_t>(d)] = *v;
        } else {
            said(io::makeEmpty(p));
        }
    }
}

void ShellState::startupRead() {
    sharedobj = rt::Value::newObject();
    sharedobj.set("data", rt::Value::newObject());
    sharedobj3 = rt::Value::newObject();
    sharedobj3.set("data", rt::Value::newObject());
    std::string p = pathOf(kMainSaveFile);
    if (!io::exists(p)) {
        CreateFile();
        f.isNotificationDenied = false;
        return;
    }
    io::SaveRead r = io::readSave(p);
    // `tcoin` is the validity marker that `MainStorage` adds; an object without it takes the same
    // path as unreadable bytes.
    bool valid = r.kind == io::ReadKind::Value && r.value.isObject() && !r.value.get("tcoin").isNullish();
    if (valid) {
        sharedobj3 = r.value;
        retriveDatas1();
    } else {
        // The only copy of the player's progress may be in there, one flipped byte away from a
        // valid record: keep the bytes aside before the file is emptied. An empty file is simply
        // "no save yet", and is never worth a backup.
        if (r.kind != io::ReadKind::Empty) lastBackup_ = io::moveAside(p);
        CreateFile();
        // A record without the validity marker is not carried on: the next save starts afresh.
        sharedobj3 = rt::Value::newObject();
        sharedobj3.set("data", rt::Value::newObject());
    }
    f.isNotificationDenied = false;
}

void ShellState::retriveDatas1() {
    ShellFields defaults;
    for (const FieldInfo& info : fieldTable()) {
        if (info.persistence != Persistence::Restored) continue;
        rt::Value v = sharedobj3.get(info.name);
        // A field missing from the record keeps the value it already has, so a save that lacks
        // some fields still loads.
        if (v.isNullish()) continue;
        setField(f, info.name, v);
    }
    // Restored values are outside input: indexes and keys outside their range fall back.
    if (f.ssst < 1 || f.ssst > kLevels) f.ssst = defaults.ssst;
    if (f.LifeFill_Count < 0 || f.LifeFill_Count > 5) f.LifeFill_Count = defaults.LifeFill_Count;
    // The pointers stand in heart order, because the loop below compares position with count: a
    // count of 2 gives 1, 1, 0, 0, 0.
    int32_t* flags[] = {&f.LifeFill_1, &f.LifeFill_2, &f.LifeFill_3, &f.LifeFill_4, &f.LifeFill_5};
    // The broken hearts are hearts 1 to the count: flags that tell another story follow the count.
    for (int i = 0; i < 5; ++i)
        *flags[i] = i < f.LifeFill_Count ? 1 : 0;
    if (f.RewardStance > 3) f.RewardStance = defaults.RewardStance;
    if (languageIndex(f.Language) == 0) f.Language = defaults.Language;
    if (!f.Langstr.empty()) {
        const std::string& s = f.Langstr;
        // At most two digits may reach `std::stoi`, so it can neither throw nor overflow. "7" and
        // "25" are kept; "07", "x" and "123" become 0 and "26" stays 26, all of which fall back.
        // An empty string skips the check and is kept.
        int idx =
            (s.size() <= 2 && s[0] != '0' && std::all_of(s.begin(), s.end(), ::isdigit)) ? std::stoi(s) : 0;
        if (idx < 1 || idx > 25) f.Langstr = defaults.Langstr;
    }
    // Each list is checked by itself, so one entry of the wrong type does not cost the player the
    // others.
    if (!f.arrWaitingRemove.isArray()) f.arrWaitingRemove = defaults.arrWaitingRemove;
    if (!f.StarArray.isArray()) f.StarArray = defaults.StarArray;
    if (!f.LevelBonusNo.isArray()) f.LevelBonusNo = defaults.LevelBonusNo;
    if (!f.LevelBonusNo_1.isArray()) f.LevelBonusNo_1 = defaults.LevelBonusNo_1;
    if (!f.arrcurrentLevel.isArray()) f.arrcurrentLevel = defaults.arrcurrentLevel;
    if (!f.arrcurrentLevel2.isArray()) f.arrcurrentLevel2 = defaults.arrcurrentLevel2;
    if (!f.ZSarrShownHint.isArray()) f.ZSarrShownHint = defaults.ZSarrShownHint;

    rt::Value completed = sharedobj3.get("completed");
    if (completed.isObject()) sharedobj.set("data", completed);
    for (int d = 0; d < kDecades; ++d) {
        // A decade missing from the main record keeps what `openDecadeFiles` read from its own
        // file.
        rt::Value copy = sharedobj3.get(decadeRecordName(d));
        if (copy.isObject()) decades[static_cast<size_t>(d)] = copy;
    }
}

void ShellState::MainStorage() {
    // The coin total is refreshed on each save, so it is right even if nobody called `persist` for
    // it.
    sharedobj3.set("totalCoins", rt::Value(static_cast<int>(f.totalCoins)));
    // Once the title has been reached the record must stay valid.
    if (f.IEntered && sharedobj3.get("tcoin").isNullish())
        sharedobj3.set("tcoin", rt::Value(static_cast<int>(f.totalCoins)));
    said(io::writeValueFile(pathOf(kMainSaveFile), sharedobj3)); // a failed write keeps the old file
}

void ShellState::CreateFile() {
    said(io::makeEmpty(pathOf(kMainSaveFile)));
}

void ShellState::said(const io::WriteResult& r) {
    if (r.ok) {
        // Success forgets the reported codes, so the same failure is reported again if it returns
        // later.
        failuresSaid_.clear();
        return;
    }
    // The game plays on with its state in memory; a full disk must not fill the log as well.
    if (!failuresSaid_.insert(r.code).second) return;
    std::string line = "cannot save " + r.error;
    std::fprintf(stderr, "quorvane: %s\n", line.c_str());
    rt::logActivity("trace", line);
}

void ShellState::persist(std::string_view name) {
    sharedobj3.set(name, getField(f, name));
}

bool ShellState::completed(int level) const {
    return sharedobj.get("data").get("Game" + std::to_string(level)).toBoolean();
}

void ShellState::WriteGameData() {
    if (shellFrame < 8) return;
    int level = filingLevel();
    if (level < 1 || level > kLevels) return;
    // A completed level does not file its decade into the main record again, though `storeData1`
    // has already written the decade file by then.
    if (completed(level)) return;
    int d = decadeOf(level);
    sharedobj3.set(decadeRecordName(d), decades[static_cast<size_t>(d)]);
}

int ShellState::filingLevel() const {
    // `&&` binds tighter than `?:`, so `walkNO` is used only when a level is loaded and the number
    // is at least 1.
    return levelLoaded && f.walkNO >= 1 ? f.walkNO : f.ssst;
}

void ShellState::storeData1(const rt::Value& record) {
    if (record.isNullish()) return;
    int level = filingLevel();
    if (level < 1 || level > kLevels) return;
    int d = decadeOf(level);
    // The decade must hold the new record before it is written out and passed to `WriteGameData`,
    // which files the whole decade.
    levelMembers[level] = record;
    decades[static_cast<size_t>(d)].set("Game" + std::to_string(level), record);
    writeDecadeFile(d);
    WriteGameData();
}

void ShellState::writeDecadeFile(int d) {
    said(io::writeValueFile(pathOf(decadeFileName(d)), decades[static_cast<size_t>(d)]));
}

void ShellState::fetchForMap() {
    int level = f.ssst;
    if (level < 1 || level > kLevels) return;
    rt::Value e = decades[static_cast<size_t>(decadeOf(level))].get("Game" + std::to_string(level));
    // Without an entry the level member stays as it was, unlike in `fetchForLoading`.
    if (e.isObject()) levelMembers[level] = e;
}

void ShellState::fetchForLoading() {
    int level = f.ssst;
    if (level < 1 || level > kLevels) return;
    rt::Value e = decades[static_cast<size_t>(decadeOf(level))].get("Game" + std::to_string(level));
    levelMembers[level] = e.isObject() ? e : rt::Value::newObject();
}

rt::Value ShellState::levelMember(int level) const {
    auto it = levelMembers.find(level);
    // `find` is used since `operator[]` would add an empty member for each level asked about, and
    // cannot be called on a const map.
    return it == levelMembers.end() ? rt::Value() : it->second;
}

} // namespace qv::state
