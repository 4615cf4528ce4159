#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The place of the number-th older copy: newest itself for 0, else "<newest>.<number>".
std::filesystem::path RotatedCopyPath(const std::filesystem::path& newest, int number);

// Makes room for a new copy at newest, keeping at most `keep` copies (keep >= 1) once it is
// there: drops "<newest>.<keep - 1>", then renames "<newest>.<k>" to "<newest>.<k + 1>" from
// the oldest down and newest to "<newest>.1". Missing copies are skipped. False, with *error
// set (when given), when a copy could not be dropped or moved; copies already moved stay moved
// and nothing is lost but the one dropped.
bool RotateCopies(const std::filesystem::path& newest, int keep, std::string* error = nullptr);

}  // namespace engine
