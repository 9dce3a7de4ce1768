// Speed of the save files: reading and writing the main save record, reading a large value, and a
// whole save (encode, write, flush, rename) on the disk.
//
// Run a Release build: amf3_bench [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "amf3_shapes.h"
#include "runtime/storage/amf3.h"
#include "runtime/storage/atomic_file.h"

namespace {

using namespace qv::rt;

using namespace qv::bench;

void BM_DecodeSaveRecord(benchmark::State& state) {
    const std::vector<uint8_t> bytes = encodeAmf3(benchRecord()).bytes;
    for (auto _ : state) {
        Amf3Result r = decodeAmf3(bytes);
        benchmark::DoNotOptimize(r.value);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_DecodeSaveRecord)->Unit(benchmark::kMicrosecond);

void BM_EncodeSaveRecord(benchmark::State& state) {
    const Value record = benchRecord();
    size_t size = 0;
    for (auto _ : state) {
        Amf3Bytes b = encodeAmf3(record);
        size = b.bytes.size();
        benchmark::DoNotOptimize(b.bytes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}
BENCHMARK(BM_EncodeSaveRecord)->Unit(benchmark::kMicrosecond);

void BM_DecodeBulk(benchmark::State& state) {
    Value (*const make[])() = {bulkNumbers, bulkTexts, bulkRecords};
    const std::vector<uint8_t> bytes = encodeAmf3(make[state.range(0)]()).bytes;
    for (auto _ : state) {
        Amf3Result r = decodeAmf3(bytes);
        benchmark::DoNotOptimize(r.value);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
// 0: numbers, 1: texts, 2: small records
BENCHMARK(BM_DecodeBulk)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// One save as the shell makes it. The spread matters more than the mean here: a slow flush now and
// then is what a player would notice, so the median and the 99th percentile are reported.
void BM_AtomicSave(benchmark::State& state) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "qv_bench_XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    const std::filesystem::path file = std::filesystem::path(tmpl) / "Quorvane.conf";
    const Value record = benchRecord();
    std::vector<double> micros;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        Amf3Bytes b = encodeAmf3(record);
        bool ok = writeFileAtomic(file, b.bytes);
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        if (!ok) {
            state.SkipWithError("write failed");
            break;
        }
    }
    std::filesystem::remove_all(tmpl);
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}
BENCHMARK(BM_AtomicSave)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
