/*
 * Reads each package in the content folder as plain JSON and checks the script parameters of its
 * ScriptedClip symbols, without building any clip.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "shell/popups/shell_popups.h"

namespace qv::shell {
namespace {

// A step the behaviour does not know would be skipped without a word: the shipped content names
// only known steps, on frames its symbols have.
TEST(ScriptedClipContent, EveryShippedStepIsKnown) {
    namespace fs = std::filesystem;
    int scripted = 0;
    for (const auto& entry : fs::directory_iterator(std::string(QV_SOURCE_DIR) + "/content")) {
        if (entry.path().extension() != ".qpk") continue;
        std::ifstream in(entry.path());
        // Parsing without exceptions turns a broken file into a value that is no object, so the
        // test fails with the file's path.
        nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(j.is_object()) << entry.path();
        for (auto& [name, sym] : j["symbols"].items()) {
            if (!sym.is_object() || sym.value("behaviour", "") != "ScriptedClip") continue;
            ++scripted;
            // A captioned symbol has one frame per caption, and that count wins over a "frames"
            // entry.
            int frames =
                sym.contains("captions") ? static_cast<int>(sym["captions"].size()) : sym.value("frames", 1);
            ASSERT_TRUE(sym.contains("params")) << name;
            for (auto& [key, value] : sym["params"].items()) {
                // "last" gives the final frame and "f2" gives 2. Any other key gives 0, which the
                // range check below rejects.
                int frame = key == "last"
                                ? frames
                                : (key.size() > 1 && key[0] == 'f' ? std::atoi(key.c_str() + 1) : 0);
                EXPECT_TRUE(frame >= 1 && frame <= frames) << name << ": " << key;
                std::istringstream words(value.get<std::string>());
                std::string w;
                while (words >> w)
                    EXPECT_TRUE(isScriptedClipStep(w)) << name << ": " << key << ": " << w;
            }
        }
    }
    // Without this the test would pass when no scripted symbol was found.
    EXPECT_GT(scripted, 0);
}

} // namespace
} // namespace qv::shell
