// What the shared test main offers to every test.
#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace qivtest {
// The private folder of this test process (removed when the process ends).
const std::string& PrivateRoot();
// Starts this test program again as a child process with the variables of
// env set and returns its wait status. A test's child does its step at static
// initialisation, when it finds its variable, before any test main runs.
int RunSelf(const std::vector<std::pair<std::string, std::string>>& env);
// The bytes of a file, empty where it cannot be read.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace qivtest
