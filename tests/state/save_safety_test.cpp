// What a launch does with a main save that is empty, refers to itself or fails to be written, and
// with what interrupted saves left behind.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/resource.h>

#include "runtime/events/activity_log.h"
#include "runtime/storage/amf3.h"
#include "runtime/storage/value_graph.h"
#include "state/save_io.h"
#include "state/shell_state.h"

namespace fs = std::filesystem;
using qv::rt::Value;
using qv::state::ShellState;

namespace {

class SaveSafety : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string tmpl = (fs::path(::testing::TempDir()) / "qv_save_XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        qv::rt::ActivityLog::instance().clear();
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string file(const std::string& name) const { return (dir_ / name).string(); }
    static void put(const std::string& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    static std::string slurp(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // One launch, as far as the start-up read.
    int launch() {
        ShellState s(dir_.string());
        s.removeStaleTemporaries();
        s.openDecadeFiles();
        s.startupRead();
        return s.f.totalCoins;
    }

    fs::path dir_;
};

Value record(int coins) {
    Value o = Value::newObject();
    o.set("tcoin", Value(coins));
    o.set("totalCoins", Value(coins));
    return o;
}

std::string amf3(const Value& v) {
    qv::rt::Amf3Bytes b = qv::rt::encodeAmf3(v);
    EXPECT_TRUE(b.ok()) << b.error;
    return std::string(b.bytes.begin(), b.bytes.end());
}

TEST_F(SaveSafety, AnEmptySaveIsNoSaveAndNeverPushesABackupOut) {
    put(file("Quorvane.conf"), "");
    put(file("Quorvane.conf.bad1"), "the player's progress");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(launch(), 10);
    EXPECT_EQ(slurp(file("Quorvane.conf.bad1")), "the player's progress");
    EXPECT_FALSE(fs::exists(file("Quorvane.conf.bad2")));
    EXPECT_EQ(fs::file_size(file("Quorvane.conf")), 0u);
}

TEST_F(SaveSafety, TheSameBytesSetAsideTwiceKeepTheOlderBackup) {
    Value noMarker = Value::newObject();
    noMarker.set("totalCoins", Value(99));
    put(file("Quorvane.conf.bad1"), "older progress");
    for (int i = 0; i < 3; ++i) {
        put(file("Quorvane.conf"), amf3(noMarker));
        EXPECT_EQ(launch(), 10);
    }
    EXPECT_EQ(slurp(file("Quorvane.conf.bad1")), amf3(noMarker));
    EXPECT_EQ(slurp(file("Quorvane.conf.bad2")), "older progress");
    EXPECT_FALSE(fs::exists(file("Quorvane.conf.bad3")));
}

// Records that hold tcoin but that the game could not write back as it read them.
TEST_F(SaveSafety, ARecordThatCannotBeWrittenBackIsDamaged) {
    Value self = record(77);
    self.set("again", self);

    Value shared = Value::newArray(); // 40 arrays each holding the next twice: 2^40 values as text
    for (int i = 0; i < 40; ++i) {
        Value next = Value::newArray();
        next.array()->dense = {shared, shared};
        shared = next;
    }
    Value bomb = record(77);
    bomb.set("arrcurrentLevel", shared);

    Value deep = record(77); // fine for the save file, too deep for the cloud's text
    Value inner = Value::newObject();
    deep.set("data", inner);
    for (int i = 0; i < 200; ++i) {
        Value next = Value::newObject();
        inner.set("x", next);
        inner = next;
    }

    struct Case {
        const char* what;
        Value rec;
    } cases[] = {{"refers to itself", self}, {"shared past counting", bomb}, {"nested too deep", deep}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = amf3(c.rec);
        put(file("Quorvane.conf"), bytes);
        fs::remove(file("Quorvane.conf.bad1"));
        ShellState s(dir_.string());
        s.startupRead();
        EXPECT_EQ(s.f.totalCoins, 10);
        EXPECT_FALSE(s.sharedobj3.has("tcoin"));
        EXPECT_EQ(fs::file_size(file("Quorvane.conf")), 0u);
        EXPECT_EQ(slurp(file("Quorvane.conf.bad1")), bytes);
        EXPECT_FALSE(qv::state::io::readValueFile(file("Quorvane.conf.bad1")));
    }
    qv::rt::releaseGraph(self);
}

// A save holds a few kilobytes: one far past what a save can be is refused before it costs the
// launch its time, and kept aside like any damaged one.
TEST_F(SaveSafety, ASaveFarLargerThanASaveCanBeIsDamaged) {
    Value longText = record(77);
    longText.set("Language", Value(std::string(size_t{1} << 20, 'x')));
    Value manyValues = record(77);
    Value list = Value::newArray();
    list.array()->dense.assign(size_t{1} << 17, Value(0));
    manyValues.set("ZSarrShownHint", list);
    for (const Value& rec : {longText, manyValues}) {
        std::string bytes = amf3(rec);
        put(file("Quorvane.conf"), bytes);
        fs::remove(file("Quorvane.conf.bad1"));
        EXPECT_EQ(launch(), 10);
        EXPECT_EQ(slurp(file("Quorvane.conf.bad1")), bytes);
    }
}

TEST_F(SaveSafety, StartUpRemovesWhatInterruptedSavesLeft) {
    put(file(".Quorvane.conf.tmp-a1B2c3"), "half a save");
    put(file(".File71to80.conf.tmp-ZZZZZZ"), "half a decade");
    put(file(".Quorvane.conf.tmp-a1B2c"), "not our name");
    put(file("Quorvane.conf.tmp-a1B2c3"), "not our name either");
    put(file("notes.txt"), "not ours");
    fs::create_directory(file(".games.tmp-abcdef"));
    launch();
    EXPECT_FALSE(fs::exists(file(".Quorvane.conf.tmp-a1B2c3")));
    EXPECT_FALSE(fs::exists(file(".File71to80.conf.tmp-ZZZZZZ")));
    EXPECT_TRUE(fs::exists(file(".Quorvane.conf.tmp-a1B2c")));
    EXPECT_TRUE(fs::exists(file("Quorvane.conf.tmp-a1B2c3")));
    EXPECT_TRUE(fs::exists(file("notes.txt")));
    EXPECT_TRUE(fs::is_directory(file(".games.tmp-abcdef")));
}

TEST_F(SaveSafety, AFailedSaveIsSaidOncePerKindUntilASaveSucceeds) {
    ShellState s(dir_.string());
    s.startupRead();
    put(file("Quorvane.conf"), "the previous save");
    auto saveAndSay = [&] {
        testing::internal::CaptureStderr();
        s.MainStorage();
        std::string err = testing::internal::GetCapturedStderr();
        std::vector<std::string> trace = qv::rt::ActivityLog::instance().take("trace");
        EXPECT_EQ(trace.size(), err.empty() ? 0u : 1u);
        return err;
    };

    // The folder gone read-only, as far as a save can tell: no temporary file can be made in it.
    fs::rename(dir_, dir_.string() + "-moved");
    std::string first = saveAndSay();
    EXPECT_NE(first.find("cannot save " + file("Quorvane.conf")), std::string::npos) << first;
    EXPECT_NE(first.find("No such file or directory"), std::string::npos) << first;
    EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 1);
    EXPECT_EQ(saveAndSay(), "");
    fs::rename(dir_.string() + "-moved", dir_);
    EXPECT_EQ(slurp(file("Quorvane.conf")), "the previous save");

    // A full disk is another kind of failure. The limit leaves room for the line said about it.
    s.sharedobj3.set("filler", Value(std::string(8192, 'x')));
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit tight = old;
    tight.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    std::string full = saveAndSay();
    std::string fullAgain = saveAndSay();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_NE(full.find("File too large"), std::string::npos) << full;
    EXPECT_EQ(fullAgain, "");
    EXPECT_EQ(slurp(file("Quorvane.conf")), "the previous save");

    // Once a save has succeeded, the next failure is news again.
    EXPECT_EQ(saveAndSay(), "");
    EXPECT_NE(slurp(file("Quorvane.conf")), "the previous save");
    fs::rename(dir_, dir_.string() + "-moved");
    EXPECT_NE(saveAndSay(), "");
    fs::rename(dir_.string() + "-moved", dir_);
}

} // namespace
