#pragma once
// Small packages for the content tests: a valid base to break one way at a time, and files in a
// scratch folder for the loader.

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

#include "runtime/content/class_domain.h"
#include "runtime/content/package_reader.h"

namespace qv::rt::testing {

using json = nlohmann::json;

// A document that places a panel, which places a moving button.
inline json basePackage(const std::string& name = "P") {
    return json::parse(R"({
      "format": "qpk", "version": 1, "package": ")" +
                       name + R"(", "document": "doc",
      "symbols": {
        "doc": {"frames": 3, "labels": {"start": 1, "game": 2},
                "actions": {"1": ["stop"], "3": [{"gotoAndStop": "start"}]},
                "children": [{"name": "panel", "symbol": "panel", "frames": [1, 3]}]},
        "panel": {"frames": 2,
                  "children": [{"name": "btn", "symbol": "btn", "frames": [1, 2],
                                "keys": [{"frame": 1, "x": 0}, {"frame": 2, "x": 10}]}]},
        "btn": {"shape": {"kind": "box", "w": 10, "h": 10}}
      },
      "sounds": {"click": {"wave": "square", "notes": [440], "noteMs": 50}}
    })");
}

inline ReadResult read(const json& j, const ClassDomain* target = nullptr, ContentRules rules = {},
                       const std::string& expected = "") {
    return readPackage(j.dump(), expected, target, rules);
}

// True when some error of the symbol contains `fragment`.
inline bool hasError(const ReadResult& r, const std::string& symbol, const std::string& fragment) {
    for (auto& e : r.errors)
        if (e.symbol == symbol && e.message.find(fragment) != std::string::npos) return true;
    return false;
}

inline std::string errorText(const ReadResult& r) {
    std::string s;
    for (auto& e : r.errors)
        s += "  " + e.text() + "\n";
    return s;
}

// A scratch folder removed with the fixture.
class ScratchDir {
  public:
    ScratchDir() {
        path_ = std::filesystem::temp_directory_path() /
                ("qv_content_" + std::to_string(::getpid()) + "_" + std::to_string(counter()++));
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    void write(const std::string& file, const std::string& text) const {
        std::ofstream(path_ / file, std::ios::binary) << text;
    }

  private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::filesystem::path path_;
};

} // namespace qv::rt::testing
