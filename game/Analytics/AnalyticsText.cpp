/*
 * Holds the text and time conversions behind the analytics output, and a file append that reports
 * failure through its return value. The functions share no state.
 */
#include "game/Analytics/AnalyticsText.h"

#include "game/Core/DateTime.h"

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace game {

std::string FloatText(float value) {
    // The shortest form of any float fits easily in 32 characters, so the error code of to_chars
    // is not checked.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

double FloatAsDecimalDouble(float value) {
    const std::string text = FloatText(value);
    // Starts from the plain conversion, which remains if parsing fails.
    double result = value;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

std::string UtcIsoText(int64_t unixMilliseconds) {
    // Rounds down for times before 1970 too: -1 ms gives second -1 and 999 ms, where plain
    // division would give second 0 and -1 ms.
    const int64_t seconds = unixMilliseconds >= 0 ? unixMilliseconds / 1000 : (unixMilliseconds - 999) / 1000;
    const int64_t millis = unixMilliseconds - seconds * 1000;
    return DateTime::FromUnixSeconds(seconds).AddTicks(millis * 10'000).ToIsoString();
}

int64_t UnixMillisecondsNow() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool AppendLines(const std::filesystem::path& file, const std::vector<std::string>& lines, std::string* error) {
    std::error_code folderError;
    std::filesystem::create_directories(file.parent_path(), folderError);
    std::ofstream out(file, std::ios::app | std::ios::binary);
    if (!out) {
        if (error) *error = folderError ? folderError.message() : "cannot open the file";
        return false;
    }
    for (const std::string& line : lines) out << line << '\n';
    // Pushes buffered text out now, so that a failed write shows in the check below.
    out.flush();
    if (!out) {
        if (error) *error = "cannot write the file";
        return false;
    }
    return true;
}

}  // namespace game
