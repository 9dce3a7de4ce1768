// Content packages: building a symbol by linkage name, and reading a large package.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "runtime/content/class_domain.h"
#include "runtime/content/package_reader.h"

namespace {

using json = nlohmann::json;
using namespace qv::rt;

// These 25 languages serve twice: readPackage gets them as its rules, and largePackage writes one
// caption for each, so the generated captions and the rules cannot drift apart.
ContentRules rules() {
    ContentRules r;
    r.captionLanguages = {"english",  "arabic",   "french",     "german",     "greek",
                          "italian",  "polish",   "portuguese", "russian",    "turkish",
                          "chineses", "chineseT", "danish",     "japanese",   "korean",
                          "malay",    "spanish",  "swedish",    "vietnamese", "dutch",
                          "czech",    "Hindi",    "indonesia",  "thai",       "hungarian"};
    return r;
}

// A board of 200 clips: the board, 19 rows of 9 cells and 9 spare cells.
json boardPackage() {
    // The three symbols nest by name: board places row and cell, and row places cell. Only the
    // name in "symbol" ties them, so renaming a key in the final "symbols" map means changing the
    // children that use it.
    json cell = {{"frames", 2},
                 {"actions", {{"1", "stop"}}},
                 {"shape", {{"kind", "roundbox"}, {"w", 40}, {"h", 40}, {"r", 6}, {"fill", "#3366cc"}}}};
    json row = {{"children", json::array()}};
    for (int i = 0; i < 9; ++i)
        row["children"].push_back({{"name", "cell" + std::to_string(i)}, {"symbol", "cell"}, {"x", i * 44}});
    // "children" starts as an explicit empty array that the two loops below append to, first the
    // rows and then the spare cells.
    json board = {{"frames", 3}, {"labels", {{"a", 1}, {"b", 2}}}, {"children", json::array()}};
    for (int r = 0; r < 19; ++r)
        board["children"].push_back({{"name", "row" + std::to_string(r)}, {"symbol", "row"}, {"y", r * 44}});
    for (int i = 0; i < 9; ++i) // 1 + 19 * (1 + 9) + 9 = 200
        board["children"].push_back(
            {{"name", "spare" + std::to_string(i)}, {"symbol", "cell"}, {"x", i * 44}});
    return {{"format", "qpk"},
            {"version", 1},
            {"package", "board"},
            {"symbols", {{"board", board}, {"row", row}, {"cell", cell}}}};
}

// Reading and installing happen once, before the timed loop, so only creation by name is measured.
// The install has to come first because create looks the symbol up in the domain, and it is tried
// only when the read succeeded.
void BM_CreateSymbolOf200Clips(benchmark::State& state) {
    auto domain = ClassDomain::make("shared", std::make_shared<BehaviourRegistry>());
    auto r = readPackage(boardPackage().dump(), "board", domain.get(), rules());
    if (!r.ok() || !domain->install(r.package)) {
        state.SkipWithError("board package invalid");
        return;
    }
    int clips = 0;
    for (auto _ : state) {
        // The handle goes out of scope at the end of each pass, so letting go of the board is
        // timed along with building it.
        ClipRef board = domain->create("board");
        benchmark::DoNotOptimize(board);
        // Counts the clips on the first pass only, since clips is above zero afterwards. The walk
        // keeps its own stack and includes the board itself, so the package above should report
        // 200; another figure means the benchmark no longer measures what its name says.
        if (clips == 0) {
            std::vector<Clip*> todo{board.get()};
            while (!todo.empty()) {
                Clip* c = todo.back();
                todo.pop_back();
                ++clips;
                for (auto& k : c->children())
                    todo.push_back(k.get());
            }
        }
    }
    state.counters["clips"] = clips;
}
BENCHMARK(BM_CreateSymbolOf200Clips)->Unit(benchmark::kMicrosecond);

// About 1 MB of indented text, as a person would write it: panels with labels, frame actions, moving children
// and 25-language captions.
std::string largePackage() {
    // Each round adds one caption symbol and one panel whose six children use that caption, so
    // references stay inside the package. The text is the same on each call.
    json caps;
    for (auto& k : rules().captionLanguages)
        caps[k] = "Caption text for " + k;
    json symbols;
    size_t size = 0;
    for (int i = 0; size < 1000000; ++i) {
        std::string n = std::to_string(i);
        // The number keeps the keys unique. The default json object sorts its keys, so the text
        // holds caption10 before caption2, and the captions before the panels.
        symbols["caption" + n] = {{"captions", caps}, {"actions", {{"1", "language"}}}};
        json kids = json::array();
        for (int k = 0; k < 6; ++k)
            kids.push_back(
                {{"name", "btn" + std::to_string(k)},
                 {"symbol", "caption" + n},
                 {"frames", {1, 10}},
                 {"x", k * 10},
                 {"keys", {{{"frame", 1}, {"x", 0}}, {{"frame", 10}, {"x", 100}, {"alpha", 0.5}}}}});
        // The parts of a panel refer to one another: the action on frame 20 names the label idle,
        // which sits on frame 10, where the children's span and last key also end. Change these
        // numbers together.
        symbols["panel" + n] = {{"frames", 20},
                                {"labels", {{"in", 1}, {"idle", 10}, {"out", 15}}},
                                {"actions", {{"10", {"stop"}}, {"20", {{{"gotoAndStop", "idle"}}}}}},
                                {"shape", {{"kind", "box"}, {"w", 400}, {"h", 300}, {"fill", "#ff202020"}}},
                                {"children", kids}};
        // Measuring means writing out everything so far, so it is done only after every 20th round
        // (i = 19, 39, ...). The number of panels is therefore a multiple of 20, and the text ends
        // somewhat above 1,000,000 bytes. The indent must match the final dump, or the size
        // measured would not be the size returned.
        if (i % 20 == 19) size = json{{"symbols", symbols}}.dump(1).size();
    }
    json p = {{"format", "qpk"}, {"version", 1}, {"package", "large"}, {"symbols", symbols}};
    return p.dump(1);
}

// The text, the domain and the rules are made once outside the loop, so a pass costs one read plus
// freeing its result. The package is not installed.
void BM_ParseAndValidate1MB(benchmark::State& state) {
    std::string text = largePackage();
    auto domain = ClassDomain::make("shared", std::make_shared<BehaviourRegistry>());
    ContentRules rr = rules();
    for (auto _ : state) {
        ReadResult r = readPackage(text, "large", domain.get(), rr);
        if (!r.ok()) {
            state.SkipWithError(r.errors.empty() ? "invalid" : r.errors.front().text().c_str());
            return;
        }
        benchmark::DoNotOptimize(r);
    }
    // Passes times text length lets the library report bytes per second, which stays comparable if
    // the size of the generated package changes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ParseAndValidate1MB)->Unit(benchmark::kMillisecond);

} // namespace
