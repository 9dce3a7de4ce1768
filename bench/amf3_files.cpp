// The save-file shapes as files, and how long this program's decoder takes on them, for
// bench/amf3_vs_js.sh, which times another codec on the same bytes.
//
//   amf3_files write DIR      writes record.amf3, numbers.amf3, texts.amf3, objects.amf3, saves.amf3
//   amf3_files time FILE...   prints "FILE MICROSECONDS" a line: the median of many decodes

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "amf3_shapes.h"
#include "runtime/storage/amf3.h"
#include "runtime/storage/atomic_file.h"

namespace {

using namespace qv;

int writeAll(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    const std::pair<const char*, rt::Value (*)()> files[] = {
        {"record.amf3", [] { return bench::benchRecord(); }},
        {"numbers.amf3", bench::bulkNumbers},
        {"texts.amf3", bench::bulkTexts},
        {"objects.amf3", bench::bulkRecords},
        {"saves.amf3", bench::saveShaped},
    };
    for (const auto& [name, make] : files) {
        rt::Amf3Bytes b = rt::encodeAmf3(make());
        std::string error;
        if (!b.ok() || !rt::writeFileAtomic(dir / name, b.bytes, &error)) {
            std::fprintf(stderr, "amf3_files: %s: %s\n", name, b.ok() ? error.c_str() : b.error.c_str());
            return 1;
        }
    }
    return 0;
}

// Runs for about a second after a warm-up; the median of the runs.
double medianMicros(const std::vector<uint8_t>& bytes) {
    using Clock = std::chrono::steady_clock;
    for (int i = 0; i < 5; ++i)
        rt::decodeAmf3(bytes);
    std::vector<double> runs;
    auto start = Clock::now();
    while (runs.size() < 20 || (Clock::now() - start < std::chrono::seconds(1) && runs.size() < 100000)) {
        auto t0 = Clock::now();
        rt::Amf3Result r = rt::decodeAmf3(bytes);
        if (!r.ok()) return -1;
        runs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    }
    std::nth_element(runs.begin(), runs.begin() + runs.size() / 2, runs.end());
    return runs[runs.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    std::string command = argc > 1 ? argv[1] : "";
    if (command == "write" && argc == 3) return writeAll(argv[2]);
    if (command == "time" && argc > 2) {
        for (int i = 2; i < argc; ++i) {
            rt::FileContent f = rt::readWholeFile(argv[i], size_t{256} << 20);
            if (!f.ok()) {
                std::fprintf(stderr, "amf3_files: %s\n", f.error.c_str());
                return 1;
            }
            std::printf("%s %.2f\n", argv[i], medianMicros(f.bytes));
        }
        return 0;
    }
    std::fprintf(stderr, "usage: amf3_files write DIR | amf3_files time FILE...\n");
    return 1;
}
