#pragma once
// Helpers of the writer tests: whole-file reads, golden-file comparison and running
// the independent readers that check written files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace writertest {

inline std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::filesystem::path dataPath(const std::string& name)
{
    return testsupport::testDataDirectory() / name;
}

// Compares bytes with the golden file; LUAR_UPDATE_GOLDEN=1 rewrites the golden file
// instead (review the difference before committing it).
inline void expectGolden(const std::string& name, const std::string& bytes)
{
    const std::filesystem::path path = dataPath(name);
    if (std::getenv("LUAR_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << bytes;
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(path)) << "missing golden file " << path;
    const std::string expected = readFile(path);
    if (expected == bytes)
        return;
    size_t k = 0;
    while (k < expected.size() && k < bytes.size() && expected[k] == bytes[k])
        ++k;
    const size_t from = k < 40 ? 0 : k - 40;
    ADD_FAILURE() << name << " differs at byte " << k << " (sizes " << expected.size() << " and " << bytes.size()
                  << ")\nexpected: ..." << expected.substr(from, 80) << "\nactual:   ..." << bytes.substr(from, 80);
}

// Runs a shell command; its exit status (-1 when it could not run).
inline int run(const std::string& command)
{
    const int status = std::system(command.c_str());
    if (status == -1 || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

inline std::string quoted(const std::filesystem::path& p)
{
    std::string s = "'";
    for (char c : p.string()) {
        if (c == '\'')
            s += "'\\''";
        else
            s += c;
    }
    return s + "'";
}

} // namespace writertest
