/*
 * Gives a test its own directory for as long as one object lives, and reads or writes whole files
 * in it.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it at the end.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace qv::clients_test {

struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        static int counter = 0;
        // The process id keeps parallel test runs apart and the counter keeps folders of one run
        // apart.
        path = std::filesystem::temp_directory_path() /
               ("qv_clients_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        // With an error code remove_all reports failure without throwing, which would terminate
        // the program from a destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string read(const std::string& name) const {
        // A file that cannot be opened reads as empty text.
        std::ifstream in(path / name, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(path / name, std::ios::binary) << text;
    }
};

} // namespace qv::clients_test
