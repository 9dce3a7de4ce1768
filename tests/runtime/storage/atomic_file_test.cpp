/*
 * Exercises the storage helpers against real files: whole-file replacement, size-capped reading,
 * file creation and the rotation of damaged saves into numbered backups. The fixture gives each
 * test its own folder in dir_, where put() plants a starting state and slurp() reads the outcome
 * back. Counting the names with entries() reveals leftovers that a check of the target file alone
 * would miss.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include "runtime/storage/atomic_file.h"
#include "runtime/storage/temp_folder.h"

namespace qv::rt {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> bytesOf(const std::string& s) {
    return {s.begin(), s.end()};
}

class AtomicFile : public test::TempFolderTest {};

TEST_F(AtomicFile, WritesAndReplacesWithoutLeavingTemporaries) {
    fs::path f = dir_ / "Quorvane.conf";
    ASSERT_TRUE(writeFileAtomic(f, bytesOf("first")));
    EXPECT_EQ(slurp(f), "first");
    ASSERT_TRUE(writeFileAtomic(f, bytesOf("second, longer")));
    EXPECT_EQ(slurp(f), "second, longer");
    // The last text is shorter than the 14 bytes before it, so a write over the old bytes in place
    // would leave a tail behind the 3.
    ASSERT_TRUE(writeFileAtomic(f, bytesOf("3")));
    EXPECT_EQ(slurp(f), "3");
    EXPECT_EQ(entries(), 1u);

    struct stat st {};
    ASSERT_EQ(::stat(f.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u); // a save is the player's own
}

TEST_F(AtomicFile, DiskFullMidWriteKeepsTheOldSave) {
    fs::path f = dir_ / "Quorvane.conf";
    put(f, "the old save");
    // A file-size limit makes the write fail part way, as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Copying the old limits keeps the hard limit as it was; only the soft one drops, so the
    // process may raise it again afterwards.
    rlimit tight = old;
    tight.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    std::string error;
    // 4096 bytes against a limit of 64 cannot fit, while the 12-byte old save already lies below
    // it.
    bool written = writeFileAtomic(f, std::vector<uint8_t>(4096, 'x'), &error);
    ::setrlimit(RLIMIT_FSIZE, &old);
    // Limit and signal handling are put back before the checks, so a failing check cannot leave
    // them changed for later tests.
    std::signal(SIGXFSZ, SIG_DFL);

    EXPECT_FALSE(written);
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_EQ(slurp(f), "the old save");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicFile, FailuresReportFalseAndTouchNothing) {
    std::string error;
    EXPECT_FALSE(writeFileAtomic(dir_ / "missing" / "File1to10.conf", bytesOf("x"), &error));
    EXPECT_NE(error.find("cannot create a temporary file"), std::string::npos) << error;

    fs::create_directory(dir_ / "taken");
    // The target is itself a folder, which a file cannot replace. One entry at the end means that
    // neither a temporary file nor the folder "missing" was created.
    EXPECT_FALSE(writeFileAtomic(dir_ / "taken", bytesOf("x"), &error));
    EXPECT_TRUE(fs::is_directory(dir_ / "taken"));
    EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicFile, ReadsWholeFilesWithinALimit) {
    put(dir_ / "save", "12345");
    put(dir_ / "empty", "");
    fs::create_directory(dir_ / "folder");
    // The limit is inclusive: 5 bytes pass with limit 5 and are TooLarge with limit 4, and then no
    // partial content is returned. An empty file is Ok even with limit 0, unlike an absent one.
    struct Case {
        const char* name;
        size_t limit;
        ReadStatus status;
        std::string content;
    } cases[] = {
        {"save", 5, ReadStatus::Ok, "12345"},   {"save", 4, ReadStatus::TooLarge, ""},
        {"empty", 0, ReadStatus::Ok, ""},       {"absent", 10, ReadStatus::Missing, ""},
        {"folder", 10, ReadStatus::Failed, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " limit " + std::to_string(c.limit));
        FileContent r = readWholeFile(dir_ / c.name, c.limit);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(std::string(r.bytes.begin(), r.bytes.end()), c.content);
        EXPECT_EQ(r.error.empty(), c.status == ReadStatus::Ok) << r.error;
    }
}

TEST_F(AtomicFile, ExistsAndCreateEmpty) {
    fs::path f = dir_ / "File1to10.conf";
    EXPECT_FALSE(fileExists(f));
    ASSERT_TRUE(createEmptyFile(f));
    EXPECT_TRUE(fileExists(f));
    EXPECT_EQ(fs::file_size(f), 0u);
    put(f, "progress");
    // Creating over an existing file empties it, so a caller that wants to keep the content must
    // ask fileExists first.
    ASSERT_TRUE(createEmptyFile(f));
    EXPECT_EQ(fs::file_size(f), 0u);
    EXPECT_FALSE(fileExists(dir_));
}

TEST_F(AtomicFile, BackupsRotateKeepingThreeNewestFirst) {
    fs::path f = dir_ / "Quorvane.conf";
    // Each round shifts the older backups up by one and drops what would become the fourth: after
    // round 4 the folder holds 4, 3, 2, and after round 5 it holds 5, 4, 3.
    for (int i = 1; i <= 5; ++i) {
        put(f, "damaged " + std::to_string(i));
        ASSERT_TRUE(moveAsideAsBackup(f));
        EXPECT_FALSE(fs::exists(f));
    }
    EXPECT_EQ(backupPath(f, 1).filename(), "Quorvane.conf.bad1");
    EXPECT_EQ(slurp(backupPath(f, 1)), "damaged 5");
    EXPECT_EQ(slurp(backupPath(f, 2)), "damaged 4");
    EXPECT_EQ(slurp(backupPath(f, 3)), "damaged 3");
    EXPECT_FALSE(fs::exists(backupPath(f, 4)));
    EXPECT_EQ(entries(), 3u);

    std::string error;
    EXPECT_FALSE(moveAsideAsBackup(f, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(slurp(backupPath(f, 1)), "damaged 5"); // nothing shifted for a missing file
}

} // namespace
} // namespace qv::rt
