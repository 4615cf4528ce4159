/*
 * Creates a uniquely named folder on construction and deletes it with its contents on destruction,
 * so a test's files last as long as the object. Tests build paths inside it with the slash
 * operator and check what was written through the sorted listing.
 */
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace engine::testing {

// A fresh empty folder under the system's temporary folder, removed with everything in it.
class TempDirectory {
public:
    TempDirectory() {
        // mkdtemp overwrites the six X characters in place, so the pattern must be a writable
        // string; after the call it holds the real folder name.
        std::string pattern = (std::filesystem::temp_directory_path() / "ballgame-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::filesystem::filesystem_error("mkdtemp", std::error_code(errno, std::generic_category()));
        _path = pattern;
    }
    ~TempDirectory() {
        std::error_code ignored;
        // The error_code overload reports failure without a filesystem_error, which must not
        // escape a destructor; a failed removal is ignored.
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would remove the same folder a second time, while the other object still uses it.
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

    // Names of the entries in the folder, sorted.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_path))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path _path;
};

}  // namespace engine::testing
