// quorvane-save: look inside a save file, or make one.
//   quorvane-save to-json FILE         prints the file's value as JSON
//   quorvane-save from-json IN.json OUT  writes the value of IN.json as a save file
// Exit status 0 on success; 1 with a one-line message on standard error otherwise.
// The JSON form is described in quorvane_save_json.h.

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

#include "quorvane_save_json.h"
#include "runtime/storage/amf3.h"
#include "runtime/storage/atomic_file.h"
#include "runtime/storage/value_graph.h"

namespace {

using namespace qv;

// Far above any save the game writes; a bound so that a wrong file name cannot fill the memory.
constexpr size_t kMaxInput = size_t{64} << 20;

int failure(const std::string& message) {
    std::string line = message;
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    std::cerr << "quorvane-save: " << line << "\n";
    return 1;
}

int toJson(const std::string& path) {
    rt::FileContent file = rt::readWholeFile(path, kMaxInput);
    if (!file.ok()) return failure(file.error);
    if (file.bytes.empty()) return failure(path + ": the file is empty (the game's mark for no save)");
    rt::Amf3Result r = rt::decodeAmf3(file.bytes);
    if (!r.ok()) return failure(path + ": " + r.error);
    bool written = tools::writeValueJson(r.value, std::cout, r.shared);
    // The value is left for the end of the process to take back: nothing follows, and freeing a
    // large save member by member would cost a fifth of the run. Held from here, it is not a leak.
    static rt::Value* const kept = new rt::Value(std::move(r.value));
    (void)kept;
    std::cout << "\n";
    std::cout.flush();
    return written && std::cout ? 0 : failure("cannot write the output");
}

int fromJson(const std::string& in, const std::string& out) {
    rt::FileContent file = rt::readWholeFile(in, kMaxInput);
    if (!file.ok()) return failure(file.error);
    tools::Json j;
    try {
        j = tools::Json::parse(file.bytes.begin(), file.bytes.end());
    } catch (const tools::Json::exception& e) {
        return failure(in + ": " + e.what());
    }
    rt::Value v;
    std::string error;
    if (!tools::jsonToValue(j, v, error)) return failure(in + ": " + error);
    rt::Amf3Bytes bytes = rt::encodeAmf3(v);
    rt::releaseGraph(v);
    if (!bytes.ok()) return failure(in + ": " + bytes.error);
    if (!rt::writeFileAtomic(out, bytes.bytes, &error)) return failure(error);
    return 0;
}

} // namespace

const char* const kUsage = "usage: quorvane-save to-json FILE | quorvane-save from-json IN.json OUT";

int main(int argc, char** argv) {
    try {
        std::string command = argc > 1 ? argv[1] : "";
        if (command == "--help" || command == "-h") {
            std::cout << kUsage << "\n";
            return 0;
        }
        if (command.size() > 1 && command[0] == '-') {
            std::cerr << "quorvane-save: unknown option " << command << "\n" << kUsage << "\n";
            return 2;
        }
        if (command == "to-json" && argc == 3) return toJson(argv[2]);
        if (command == "from-json" && argc == 4) return fromJson(argv[2], argv[3]);
        return failure(kUsage);
    } catch (const std::exception& e) {
        return failure(e.what());
    }
}
