/*
 * Checks how the data directory is chosen from environment variables and how nested folders are
 * created. The choice is table-driven: each row sets two variables through ScopedEnvironment,
 * which puts the old values back when the test ends.
 */
#include "engine/platform/DataPaths.h"

#include "engine/platform/AtomicFile.h"
#include "tests/engine/platform/TempDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace engine {
namespace {

using ::testing::HasSubstr;

// Sets or clears one environment variable, restoring it afterwards.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : _name(name) {
        // The old value is copied into a string because a later setenv or unsetenv may invalidate
        // the pointer from getenv.
        if (const char* old = std::getenv(name)) _saved = old;
        Apply(value);
    }
    // An empty _saved means the variable was unset before, so it is unset again and not left as an
    // empty string.
    ~ScopedEnvironment() { Apply(_saved ? _saved->c_str() : nullptr); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void Apply(const char* value) {
        if (value) {
            ::setenv(_name, value, 1);
        } else {
            ::unsetenv(_name);
        }
    }

    // Kept as a bare pointer, so the name must outlive this object; the test passes string
    // literals.
    const char* _name;
    std::optional<std::string> _saved;
};

struct DataDirectoryCase {
    const char* name;
    const char* xdgDataHome;  // null: unset
    const char* home;         // null: unset
    const char* expected;
};

class DefaultDataDirectoryFrom : public ::testing::TestWithParam<DataDirectoryCase> {};

TEST_P(DefaultDataDirectoryFrom, Environment) {
    const DataDirectoryCase& row = GetParam();
    ScopedEnvironment xdg("XDG_DATA_HOME", row.xdgDataHome);
    ScopedEnvironment home("HOME", row.home);

    EXPECT_EQ(DefaultDataDirectory("ballgame"), std::filesystem::path(row.expected));
}

// An absolute XDG_DATA_HOME wins; a relative, empty or unset one falls back to .local/share under
// HOME, and with neither variable the result is relative to the working directory.
INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultDataDirectoryFrom,
    ::testing::Values(DataDirectoryCase{"XdgDataHome", "/data/xdg", "/home/player", "/data/xdg/ballgame"},
                      DataDirectoryCase{"RelativeXdgIgnored", "relative", "/home/player",
                                        "/home/player/.local/share/ballgame"},
                      DataDirectoryCase{"EmptyXdgIgnored", "", "/home/player", "/home/player/.local/share/ballgame"},
                      DataDirectoryCase{"HomeOnly", nullptr, "/home/player", "/home/player/.local/share/ballgame"},
                      DataDirectoryCase{"Neither", nullptr, nullptr, "./ballgame-data"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EnsureDirectory, CreatesMissingParentsAndAcceptsExistingFolder) {
    testing::TempDirectory folder;
    const auto nested = folder / "a" / "b" / "c";

    EXPECT_TRUE(EnsureDirectory(nested));
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_TRUE(EnsureDirectory(nested));
}

TEST(EnsureDirectory, FailsWithReasonWhenAFileIsInTheWay) {
    testing::TempDirectory folder;
    ASSERT_TRUE(WriteFileAtomically(folder / "file", "x"));
    std::string error;

    EXPECT_FALSE(EnsureDirectory(folder / "file", &error));
    EXPECT_THAT(error, HasSubstr("file"));
    // A regular file as a parent fails too, and the error argument may be left out.
    EXPECT_FALSE(EnsureDirectory(folder / "file" / "below"));
}

}  // namespace
}  // namespace engine
