// A whole attempt of a shipped level on the manual clock: the level file read and handed over, the
// intro, the countdown opening, the right object dragged onto its target, the rescue, the banner and
// the completion panel up to the shell's Conglistener. The target is well under 50 ms of CPU.

#include <benchmark/benchmark.h>

#include "level_engine/level_run.h"

namespace {

using qv::level_engine::testing::LevelRun;

void wholeAttempt(benchmark::State& state, int level, const char* target) {
    for (auto _ : state) {
        LevelRun run(level);
        if (!run.start()) {
            state.SkipWithError(run.error.c_str());
            return;
        }
        if (!run.reachPlay()) {
            state.SkipWithError("play never opened");
            return;
        }
        run.dragOnto(1, target);
        if (!run.until([&] { return run.shell->count("Conglistener") == 1; }, 20000)) {
            state.SkipWithError("no completion");
            return;
        }
        benchmark::DoNotOptimize(run.shell->starCount);
    }
}

void BM_Level1WholeAttempt(benchmark::State& state) {
    wholeAttempt(state, 1, "man");
}
void BM_Level76WholeAttempt(benchmark::State& state) {
    wholeAttempt(state, 76, "hit1");
}

BENCHMARK(BM_Level1WholeAttempt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Level76WholeAttempt)->Unit(benchmark::kMillisecond);

} // namespace
