#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace game {

// The shortest decimal text that reads back as the same float, in the C locale ("0.05", "700").
std::string FloatText(float value);
// The double nearest to FloatText(value), so that JSON shows the float as written.
double FloatAsDecimalDouble(float value);
// Milliseconds since the Unix epoch as "2024-03-01T09:05:30.250Z".
std::string UtcIsoText(int64_t unixMilliseconds);
int64_t UnixMillisecondsNow();

// Appends each line and a line break to the file, creating it and its folder when missing.
// False, with *error set, when that fails. For background threads.
bool AppendLines(const std::filesystem::path& file, const std::vector<std::string>& lines, std::string* error);

}  // namespace game
