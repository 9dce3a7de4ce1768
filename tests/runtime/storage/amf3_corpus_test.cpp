// Replays the fuzzer's seed corpus (and whatever a fuzzing run added to it) through the reader:
// no file may crash it, and every file it accepts must write back and read again unchanged.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "runtime/storage/amf3.h"
#include "runtime/storage/atomic_file.h"
#include "runtime/storage/value_graph.h"

namespace qv::rt {
namespace {

namespace fs = std::filesystem;

// The environment variable QV_SOURCE_DIR wins over the path of the same name fixed at compile
// time; unset or empty, it falls back to that path.
fs::path corpusDir() {
    const char* root = std::getenv("QV_SOURCE_DIR");
    return fs::path(root && *root ? root : QV_SOURCE_DIR) / "fuzz" / "corpus" / "amf3";
}

TEST(Amf3Corpus, EveryFileDecodesOrFailsCleanlyAndRoundTrips) {
    // Must come first, as directory_iterator throws when the directory is missing.
    ASSERT_TRUE(fs::is_directory(corpusDir())) << corpusDir();
    // Without these flags an empty corpus, or one with just one sort of file, would pass
    // unnoticed.
    bool sawValid = false, sawDamaged = false;
    for (const fs::directory_entry& e : fs::directory_iterator(corpusDir())) {
        SCOPED_TRACE(e.path().filename().string());
        FileContent file = readWholeFile(e.path(), size_t{1} << 20);
        ASSERT_TRUE(file.ok()) << file.error;
        Amf3Result first = decodeAmf3(file.bytes);
        if (!first.ok()) {
            sawDamaged = true;
            // A refused file must leave no partly built value behind.
            EXPECT_TRUE(first.value.isUndefined());
            continue;
        }
        sawValid = true;
        Amf3Bytes again = encodeAmf3(first.value);
        ASSERT_TRUE(again.ok()) << again.error;
        Amf3Result second = decodeAmf3(again.bytes);
        ASSERT_TRUE(second.ok()) << second.error;
        EXPECT_TRUE(sameGraph(first.value, second.value));
        // An accepted file may hold a cycle, so both graphs are released explicitly.
        releaseGraph(first.value);
        releaseGraph(second.value);
    }
    EXPECT_TRUE(sawValid);
    EXPECT_TRUE(sawDamaged);
}

// The round trip would not notice a value misread the same way twice; fixed members of a known
// file do.
TEST(Amf3Corpus, SaveRecordSeedIsReadAsARecord) {
    FileContent file = readWholeFile(corpusDir() / "save_record.amf3", size_t{1} << 20);
    ASSERT_TRUE(file.ok()) << file.error;
    Amf3Result r = decodeAmf3(file.bytes);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.value.get("tcoin").rawInt(), 37);
    EXPECT_EQ(r.value.get("Language").rawString(), "english");
}

} // namespace
} // namespace qv::rt
