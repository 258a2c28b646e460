#pragma once
// Writes go to a temporary file beside the target; commit() renames it over the
// target once the file is complete, and a target never committed leaves no file
// behind (the user's existing file stays as it was).

#include <filesystem>
#include <fstream>

class SafeFileTarget {
public:
    explicit SafeFileTarget(const std::filesystem::path& target);
    ~SafeFileTarget();
    SafeFileTarget(const SafeFileTarget&) = delete;
    SafeFileTarget& operator=(const SafeFileTarget&) = delete;

    const std::filesystem::path& target() const { return target_; }
    // The name to open for writing.
    const std::filesystem::path& temporary() const { return temporary_; }
    // Rename the temporary file onto the target; false when that fails.
    bool commit();
    // Remove the temporary file without touching the target.
    void discard();

    // Open the temporary file for binary writing; false (and nothing left behind)
    // when it cannot be created.
    bool open(std::ofstream& out);
    // Flush and close a stream opened with open(), then rename it onto the target:
    // 0, or 4 when writing, closing or renaming failed (the target stays as it was).
    int finish(std::ofstream& out);

private:
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    bool done_ = false;
};
