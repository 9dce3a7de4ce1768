/*
 * Checks how the storage folder is chosen from an override and the environment, and then how it is
 * created or refused on disk. The environment is passed in as a lookup function, so the tests
 * neither read nor change the variables of the process. Path selection is covered by a table
 * without touching the disk; the opening tests work below a temporary folder.
 */
#include <gtest/gtest.h>

#include <map>
#include <sys/stat.h>

#include "runtime/storage/storage_dir.h"
#include "runtime/storage/temp_folder.h"

namespace qv::rt {
namespace {

namespace fs = std::filesystem;

// The lambda holds its own copy of the map, so the lookup stays valid after the argument is gone.
EnvLookup fakeEnv(std::map<std::string, std::string> vars) {
    return [vars](const char* name) -> std::optional<std::string> {
        auto it = vars.find(name);
        // An unset variable gives nullopt, while one set to empty text gives an empty string; the
        // table below relies on being able to pass both.
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

TEST(StorageDirPath, FollowsTheBaseDirectoryConvention) {
    // An empty overrideDir means no override. A relative XDG_DATA_HOME falls back to HOME, and a
    // relative HOME leaves nothing, which shows as an empty path.
    struct Case {
        const char* name;
        std::map<std::string, std::string> env;
        const char* overrideDir;
        const char* expected;
    } cases[] = {
        {"data home", {{"XDG_DATA_HOME", "/d"}, {"HOME", "/h"}}, "", "/d/quorvane"},
        {"no data home", {{"HOME", "/h"}}, "", "/h/.local/share/quorvane"},
        {"empty data home", {{"XDG_DATA_HOME", ""}, {"HOME", "/h"}}, "", "/h/.local/share/quorvane"},
        {"relative data home is ignored",
         {{"XDG_DATA_HOME", "d"}, {"HOME", "/h"}},
         "",
         "/h/.local/share/quorvane"},
        {"override wins", {{"XDG_DATA_HOME", "/d"}}, "/saves", "/saves"},
        {"nothing to go by", {{"HOME", "relative"}}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(storageDirPath(c.overrideDir, fakeEnv(c.env)), fs::path(c.expected));
    }
    // A relative override, unlike a relative variable, is accepted and resolved against the
    // current folder.
    EXPECT_EQ(storageDirPath("rel/dir", fakeEnv({})), (fs::current_path() / "rel/dir").lexically_normal());
}

class StorageDirOpen : public test::TempFolderTest {};

TEST_F(StorageDirOpen, CreatesAPrivateFolderWithItsParents) {
    StorageDir d = openStorageDir({}, fakeEnv({{"HOME", dir_.string()}}));
    ASSERT_TRUE(d.ok()) << d.error;
    EXPECT_EQ(d.path, dir_ / ".local/share/quorvane");
    EXPECT_TRUE(fs::is_directory(d.path));
    struct stat st {};
    ASSERT_EQ(::stat(d.path.c_str(), &st), 0);
    // Exactly 0700 is expected: default creation under a common umask of 022 would give 0755 and
    // let other users list the folder.
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // Opening again finds it; an override with a trailing separator names the same kind of folder.
    EXPECT_TRUE(openStorageDir({}, fakeEnv({{"HOME", dir_.string()}})).ok());
    StorageDir custom = openStorageDir(dir_ / "custom/", fakeEnv({}));
    ASSERT_TRUE(custom.ok()) << custom.error;
    // Path comparison counts a trailing separator as an extra empty element, so this holds only if
    // the separator was removed.
    EXPECT_EQ(custom.path, dir_ / "custom");
}

TEST_F(StorageDirOpen, ReportsWhatItCannotUse) {
    put(dir_ / "file", "x");
    StorageDir blocked = openStorageDir(dir_ / "file", fakeEnv({}));
    EXPECT_FALSE(blocked.ok());
    EXPECT_NE(blocked.error.find("is not a folder"), std::string::npos) << blocked.error;

    // Here a parent is a regular file, so the folder cannot be created beneath it.
    StorageDir under = openStorageDir(dir_ / "file" / "quorvane", fakeEnv({}));
    EXPECT_FALSE(under.ok());

    StorageDir homeless = openStorageDir({}, fakeEnv({}));
    EXPECT_FALSE(homeless.ok());
    EXPECT_TRUE(homeless.path.empty());
}

} // namespace
} // namespace qv::rt
