#pragma once
// The shell's state: its public fields (shell_fields.h), the completion map, the main save record
// with its file, and the fifteen decade progress records with theirs.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/value/value.h"
#include "state/save_io.h"

namespace qv::state {

rt::Value defaultWaitingRemove(); // "" then 150 zeros, entries 1 and 76 open
rt::Value zeroLevelArray();       // "" then 150 zeros
rt::Value blankArray();           // [""]

enum class FieldType { Int, Uint, Number, Boolean, String, Array, Object };
enum class Persistence { Restored, SavedOnly, Memory };

using Field_Int = int32_t;
using Field_Uint = uint32_t;
using Field_Number = double;
using Field_Boolean = bool;
using Field_String = std::string;
using Field_Array = rt::Value;
using Field_Object = rt::Value;

struct FieldInfo {
    const char* name;
    FieldType type;
    Persistence persistence;
};

} // namespace qv::state

#include "state/shell_fields.h"

namespace qv::state {

struct ShellFields {
#define QV_DECLARE_FIELD(type, name, def, pers) Field_##type name = def;
    QV_SHELL_FIELDS(QV_DECLARE_FIELD)
#undef QV_DECLARE_FIELD
};

const std::vector<FieldInfo>& fieldTable();
const FieldInfo* findField(std::string_view name);
// The field as a value (undefined when there is no such field).
rt::Value getField(const ShellFields& f, std::string_view name);
// Sets a field from a value, converted by the runtime's rules to the field's type.
bool setField(ShellFields& f, std::string_view name, const rt::Value& v);

constexpr int kDecades = 15;
constexpr int kLevels = 150;
// Decade index 0..14 of a level 1..150 (71 to 80 is one decade across both worlds).
int decadeOf(int level);
std::string decadeRecordName(int decade); // "Object71to80"
std::string decadeFileName(int decade);   // "File71to80.conf"
inline constexpr const char* kMainSaveFile = "Quorvane.conf";

class ShellState {
  public:
    explicit ShellState(std::string storageDir);

    ShellFields f;
    // `sharedobj.data` is the completion map: "Game<n>" -> true.
    rt::Value sharedobj;
    // The main save record.
    rt::Value sharedobj3;
    std::array<rt::Value, kDecades> decades;
    // The level members "Game<n>": level n's progress record as last filed or fetched.
    std::map<int, rt::Value> levelMembers;
    // The shell timeline's frame (WriteGameData acts from frame 8 on).
    int shellFrame = 1;
    // A level is loaded: filing goes under walkNO, the loaded level, not under ssst.
    bool levelLoaded = false;

    const std::string& storageDir() const { return dir_; }
    std::string pathOf(const std::string& file) const;

    // Before anything is read: what interrupted saves of earlier launches left in the folder.
    void removeStaleTemporaries();
    // Start-up step 1: the decade records, read or created empty.
    void openDecadeFiles();
    // Start-up step 2: read the main save record (after the defaults).
    void startupRead();
    void retriveDatas1();
    void MainStorage();
    void CreateFile();
    void WriteGameData();
    // Files a level's progress record; null or undefined does nothing.
    void storeData1(const rt::Value& record);
    // Level map entry: the decade entry of ssst, when there is one, becomes its level member.
    void fetchForMap();
    // Loading page entry: the same, but a missing entry gives the member a new empty object.
    void fetchForLoading();
    rt::Value levelMember(int level) const;

    // Persisting convention: field set, then copied into the record under its name.
    void persist(std::string_view name);
    bool completed(int level) const;

    // Where unreadable save bytes went (empty when nothing was set aside).
    const std::string& lastBackup() const { return lastBackup_; }

  private:
    void writeDecadeFile(int decade);
    // A failed save is said once per kind of failure (one line to standard error and the trace), until
    // a save succeeds again.
    void said(const io::WriteResult& r);
    int filingLevel() const;

    std::string dir_;
    std::string lastBackup_;
    std::set<int> failuresSaid_;
};

} // namespace qv::state
