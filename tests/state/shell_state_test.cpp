/*
 * Checks the shell's stored state against real files in throwaway folders, from field defaults and
 * conversions to the startup read and the writers. The startup tests plant a record or raw bytes
 * where they need them, build a ShellState on that folder, call startupRead, then compare the
 * fields with what is left on disk. Planting has to come first, since the read may empty the main
 * file. After a refused read, lastBackup names the copy that holds the earlier bytes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "state/save_io.h"
#include "state/shell_state.h"

namespace fs = std::filesystem;
using qv::rt::Value;
using qv::state::ShellState;

namespace {

// The process id keeps test programs running side by side apart, and the counter separates folders
// within one process. Tests declare it before their ShellState, so reverse destruction order
// removes the folder last.
struct TempDir {
    fs::path path;
    TempDir() {
        path = fs::temp_directory_path() /
               ("qv_state_" + std::to_string(::getpid()) + "_" + std::to_string(counter()++));
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    static int& counter() {
        static int c = 0;
        return c;
    }
    std::string file(const std::string& name) const { return (path / name).string(); }
};

Value object(std::initializer_list<std::pair<const char*, Value>> members) {
    Value o = Value::newObject();
    for (auto& [k, v] : members)
        o.set(k, v);
    return o;
}

// ASSERT_TRUE can stand here because the function returns void; on failure it leaves this helper
// only, and the calling test runs on.
void writeRecord(const TempDir& dir, const Value& record) {
    ASSERT_TRUE(qv::state::io::writeValueFile(dir.file(qv::state::kMainSaveFile), record).ok);
}

} // namespace

TEST(ShellFields, DefaultsAndTableAgree) {
    qv::state::ShellFields f;
    EXPECT_EQ(f.totalCoins, 10);
    EXPECT_EQ(f.Language, "english");
    EXPECT_EQ(f.SessionNumber, 1u);
    EXPECT_TRUE(f.GofferTimeFinish);
    Value w = f.arrWaitingRemove;
    // Indexes run from 0 to 150, so a number from 1 to 150 is its own index. Entries 1 and 76
    // start with their own number, while entry 2 starts at 0.
    ASSERT_EQ(w.array()->dense.size(), 151u);
    EXPECT_EQ(w.at(0).toString(), "");
    EXPECT_EQ(w.at(1).toInt(), 1);
    EXPECT_EQ(w.at(2).toInt(), 0);
    EXPECT_EQ(w.at(76).toInt(), 76);
    // Every field in the table answers through getField.
    for (const auto& info : qv::state::fieldTable())
        EXPECT_FALSE(qv::state::getField(f, info.name).isUndefined()) << info.name;
    EXPECT_TRUE(qv::state::getField(f, "noSuchField").isUndefined());
}

TEST(ShellFields, SetFieldConvertsByTheRuntimeRules) {
    qv::state::ShellFields f;
    // Integer fields drop the fraction, so 2.7 becomes 2, and wrap at 32 bits: 4294967306 is
    // 4294967296 + 10 and leaves 10, while -1 in the unsigned SessionNumber reads as 4294967295.
    // Text that is no number becomes NaN in GsaveTime.
    struct Case {
        const char* field;
        Value in;
        const char* expect; // the field read back as text
    } cases[] = {
        {"caseLevel", Value(2.7), "2"},
        {"ssst", Value("12"), "12"},
        {"totalCoins", Value(4294967306.0), "10"},
        {"SessionNumber", Value(-1), "4294967295"},
        {"IEntered", Value("x"), "true"},
        {"IEntered", Value(""), "false"},
        {"Language", Value(5), "5"},
        {"GsaveTime", Value("abc"), "NaN"},
    };
    for (auto& c : cases) {
        ASSERT_TRUE(qv::state::setField(f, c.field, c.in));
        EXPECT_EQ(qv::state::getField(f, c.field).toString(), c.expect) << c.field;
    }
}

// The cases sit on the edges: 10 still belongs to the first file and 11 opens the second. Decade
// numbers start at 0, so levels 71 to 80 share decade 7.
TEST(Decades, LevelsMapToTheirDecadeFile) {
    struct Case {
        int level;
        const char* file;
    } cases[] = {{1, "File1to10.conf"},   {10, "File1to10.conf"},  {11, "File11to20.conf"},
                 {75, "File71to80.conf"}, {76, "File71to80.conf"}, {150, "File141to150.conf"}};
    for (auto& c : cases)
        EXPECT_EQ(qv::state::decadeFileName(qv::state::decadeOf(c.level)), c.file) << c.level;
    EXPECT_EQ(qv::state::decadeRecordName(7), "Object71to80");
}

TEST(StartupRead, FirstLaunchCreatesEmptyFiles) {
    TempDir dir;
    ShellState s(dir.path.string());
    s.openDecadeFiles();
    s.startupRead();
    for (int d = 0; d < qv::state::kDecades; ++d) {
        auto p = dir.file(qv::state::decadeFileName(d));
        ASSERT_TRUE(fs::exists(p));
        EXPECT_EQ(fs::file_size(p), 0u);
        EXPECT_TRUE(s.decades[static_cast<size_t>(d)].object()->members.empty());
    }
    EXPECT_TRUE(fs::exists(dir.file("Quorvane.conf")));
    EXPECT_EQ(fs::file_size(dir.file("Quorvane.conf")), 0u);
    EXPECT_EQ(s.f.totalCoins, 10);
}

// The record decodes well and holds usable fields, but without tcoin none of them is taken:
// totalCoins keeps its default 10 instead of 99.
TEST(StartupRead, RecordWithoutTcoinRestoresNothingAndIsKeptAside) {
    TempDir dir;
    writeRecord(dir, object({{"totalCoins", Value(99)}, {"LifeFill_Count", Value(3)}}));
    ShellState s(dir.path.string());
    s.startupRead();
    EXPECT_EQ(s.f.totalCoins, 10);
    EXPECT_EQ(s.f.LifeFill_Count, 0);
    EXPECT_EQ(fs::file_size(dir.file("Quorvane.conf")), 0u);
    EXPECT_FALSE(s.sharedobj3.has("LifeFill_Count"));
    // One flipped byte in the marker's name reads like this: the bytes are kept before the emptying.
    ASSERT_FALSE(s.lastBackup().empty());
    auto kept = qv::state::io::readValueFile(s.lastBackup());
    ASSERT_TRUE(kept && kept->isObject());
    EXPECT_EQ(kept->get("totalCoins").toInt(), 99);
}

TEST(StartupRead, ValidRecordRestoresWithConversionsAndGuards) {
    TempDir dir;
    Value completed = object({{"Game3", Value(true)}});
    // Game12 lies in levels 11 to 20, so it has to come back in decades[1].
    Value decade = object({{"Game12", object({{"saved", Value("saved")}})}});
    writeRecord(dir, object({{"tcoin", Value(42)},
                             {"totalCoins", Value(42)},
                             {"caseLevel", Value(2.7)},
                             {"ssst", Value(400)},
                             {"LifeFill_Count", Value(9)},
                             {"Language", Value("klingon")},
                             {"Langstr", Value("26")},
                             {"isNotificationDenied", Value(true)},
                             {"completed", completed},
                             {"Object11to20", decade}}));
    ShellState s(dir.path.string());
    s.openDecadeFiles();
    s.startupRead();
    EXPECT_EQ(s.f.totalCoins, 42);
    EXPECT_EQ(s.f.caseLevel, 2);
    EXPECT_EQ(s.f.ssst, 0);           // outside 1..150
    EXPECT_EQ(s.f.LifeFill_Count, 0); // outside 0..5
    EXPECT_EQ(s.f.Language, "english");
    EXPECT_EQ(s.f.Langstr, "");
    EXPECT_FALSE(s.f.isNotificationDenied);
    EXPECT_TRUE(s.completed(3));
    EXPECT_FALSE(s.completed(4));
    // The record's decade copy replaces what the decade file gave.
    EXPECT_EQ(s.decades[1].get("Game12").get("saved").toString(), "saved");
}

TEST(StartupRead, DamagedFileIsKeptAsideThenEmptied) {
    TempDir dir;
    {
        // The inner block closes the stream, so the bytes are written out before startupRead opens
        // the file.
        std::ofstream out(dir.file("Quorvane.conf"), std::ios::binary);
        out << "\x0a\x0b\x01\x09garbage";
    }
    ShellState s(dir.path.string());
    s.startupRead();
    EXPECT_EQ(s.f.totalCoins, 10);
    EXPECT_EQ(fs::file_size(dir.file("Quorvane.conf")), 0u);
    ASSERT_FALSE(s.lastBackup().empty());
    EXPECT_TRUE(fs::exists(s.lastBackup()));
    EXPECT_GT(fs::file_size(s.lastBackup()), 0u);
}

TEST(MainStorage, WritesTcoinOnceTheTitleWasReached) {
    TempDir dir;
    ShellState s(dir.path.string());
    s.startupRead();
    // Set by hand to stand for the title having been reached. The tcoin written then repeats
    // totalCoins, and it is the member startupRead needs before it restores a record.
    s.f.IEntered = true;
    s.f.totalCoins = 17;
    s.MainStorage();
    auto v = qv::state::io::readValueFile(dir.file("Quorvane.conf"));
    ASSERT_TRUE(v && v->isObject());
    EXPECT_EQ(v->get("tcoin").toInt(), 17);
    EXPECT_EQ(v->get("totalCoins").toInt(), 17);
}

TEST(StoreData1, FilesUnderTheLoadedLevelAndCopiesUnfinishedDecades) {
    TempDir dir;
    ShellState s(dir.path.string());
    s.openDecadeFiles();
    s.startupRead();
    s.shellFrame = 11;
    s.f.ssst = 76;
    s.storeData1(Value()); // nothing given: nothing happens
    EXPECT_EQ(fs::file_size(dir.file("File71to80.conf")), 0u);
    EXPECT_FALSE(s.sharedobj3.has("Object71to80"));

    Value rec = object({{"saved", Value("saved")}});
    s.storeData1(rec);
    EXPECT_GT(fs::file_size(dir.file("File71to80.conf")), 0u);
    EXPECT_TRUE(s.sharedobj3.get("Object71to80").strictEquals(s.decades[7]));
    EXPECT_TRUE(s.levelMember(76).strictEquals(rec));

    // While a level is loaded, a change of ssst cannot move its filing elsewhere.
    s.levelLoaded = true;
    // walkNO now decides: 76 files rec2 as Game76 in decade 7, although ssst = 5 would have
    // pointed to Game5 in decade 0.
    s.f.walkNO = 76;
    s.f.ssst = 5;
    Value rec2 = object({{"timeCount", Value(3)}});
    s.storeData1(rec2);
    EXPECT_TRUE(s.decades[7].get("Game76").strictEquals(rec2));
    EXPECT_FALSE(s.decades[0].has("Game5"));

    // A completed level's decade is no longer copied into the record.
    s.levelLoaded = false;
    s.f.ssst = 3;
    s.sharedobj.get("data").set("Game3", Value(true));
    // An empty object is still something given, unlike the undefined value above, so the missing
    // Object1to10 comes from Game3 being completed and not from an ignored call.
    s.storeData1(object({}));
    EXPECT_FALSE(s.sharedobj3.has("Object1to10"));
}

TEST(Fetch, LoadingPageAlwaysGivesAnObject) {
    TempDir dir;
    ShellState s(dir.path.string());
    s.openDecadeFiles();
    s.f.ssst = 14;
    // The map's fetch runs first to show that it leaves a level without a record undefined; the
    // loading fetch then makes the object.
    s.fetchForMap();
    EXPECT_TRUE(s.levelMember(14).isUndefined());
    s.fetchForLoading();
    EXPECT_TRUE(s.levelMember(14).isObject());
}
