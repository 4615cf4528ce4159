/*
 * Shifts a numbered chain of files up by one so that the unnumbered name becomes free. The highest
 * slot is emptied first, then each remaining file moves into the slot just vacated above it.
 */
#include "engine/platform/CopyRotation.h"

#include <fmt/format.h>

#include <system_error>

namespace engine {

namespace fs = std::filesystem;

fs::path RotatedCopyPath(const fs::path& newest, int number) {
    if (number == 0) return newest;
    return fs::path(newest) += "." + std::to_string(number);
}

bool RotateCopies(const fs::path& newest, int keep, std::string* error) {
    const auto fail = [error](const fs::path& path, const std::error_code& code) {
        if (error) *error = fmt::format("cannot make room for a copy at \"{}\": {}", path.string(), code.message());
        return false;
    };
    std::error_code code;
    const fs::path oldest = RotatedCopyPath(newest, keep - 1);
    // Removing a file that does not exist leaves code clear, so a short chain passes.
    fs::remove(oldest, code);
    if (code) return fail(oldest, code);
    // With keep = 3, ".2" is already gone, ".1" becomes ".2" and newest becomes ".1". With keep =
    // 1 the loop does not run.
    for (int number = keep - 2; number >= 0; --number) {
        const fs::path from = RotatedCopyPath(newest, number);
        // A link is moved as the link.
        if (fs::symlink_status(from, code).type() == fs::file_type::not_found) continue;
        if (code) return fail(from, code);
        fs::rename(from, RotatedCopyPath(newest, number + 1), code);
        if (code) return fail(from, code);
    }
    return true;
}

}  // namespace engine
