/*
 * Reads the arguments in one pass, left to right, then fills in the content and settings paths
 * that were not given. It stops at the first bad argument with a message in error, and options
 * read before it stay set in o.
 */
#include "app/program/options.h"

#include <cstring>

namespace qv::app {

const char* usageText() {
    return "usage: quorvane [--data-dir DIR] [--settings FILE] [--content DIR]\n"
           "       quorvane --headless [--data-dir DIR] [--settings FILE] [--content DIR] [--script FILE]\n";
}

bool parseOptions(int argc, char** argv, LaunchOptions& o, std::string* error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves i onto the value, so the loop does not read it as an option. Whatever follows is
        // taken: --script --help names a script file "--help".
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                *error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            // An empty path would silently mean the current folder, or the default.
            if (out.empty()) {
                *error = a + " needs a path, not an empty text";
                return false;
            }
            return true;
        };
        if (a == "--headless")
            o.headless = true;
        else if (a == "--data-dir") {
            if (!value(o.dataDir)) return false;
        } else if (a == "--settings") {
            if (!value(o.settingsFile)) return false;
        } else if (a == "--content") {
            if (!value(o.contentDir)) return false;
        } else if (a == "--script") {
            if (!value(o.scriptFile)) return false;
        } else if (a == "--help" || a == "-h") {
            // Returns before the defaults are filled in and before later arguments are checked.
            o.help = true;
            return true;
        } else {
            *error = "unknown option " + a;
            return false;
        }
    }
    if (o.contentDir.empty()) o.contentDir = std::string(QV_SOURCE_DIR) + "/content";
    // Comes after contentDir, which it is built from: --content /x alone gives /x/settings.json.
    if (o.settingsFile.empty()) o.settingsFile = o.contentDir + "/settings.json";
    return true;
}

} // namespace qv::app
