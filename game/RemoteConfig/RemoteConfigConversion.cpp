/*
 * Turns a RemoteConfigValue into a typed result, trying its text first and falling back to the
 * boolean or numeric view stored beside it. Integer and floating texts go through one trimming and
 * parsing template, and the conversions add their range and finiteness checks on top. No state is
 * kept between calls.
 */
#include "game/RemoteConfig/RemoteConfigConversion.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace game {

namespace {

std::string_view Trimmed(std::string_view text) {
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    // std::from_chars accepts a minus but no plus, so the plus is dropped here and "+5" parses as
    // 5. "+-5" keeps its plus and therefore fails instead of reading as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    text = Trimmed(text);
    if (text.empty()) return std::nullopt;
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Both checks are needed: "12abc" gives 12 without an error but stops at the "a", while
    // "3000000000" read as an int32 uses up the whole text but reports a range error.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::string Lower(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

template <class T>
std::optional<T> Finite(T number) {
    if (!std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

std::optional<int32_t> ParseRemoteInt32(std::string_view text) { return Parse<int32_t>(text); }
std::optional<int64_t> ParseRemoteInt64(std::string_view text) { return Parse<int64_t>(text); }
std::optional<float> ParseRemoteFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseRemoteDouble(std::string_view text) { return Parse<double>(text); }

namespace remote_config_conversion {

bool ToBool(const RemoteConfigValue& value) {
    if (value.text.empty()) return value.booleanValue;
    const std::string lower = Lower(value.text);
    if (lower == "true") return true;
    if (lower == "false") return false;
    return value.booleanValue;
}

int32_t ToInt32(const RemoteConfigValue& value) {
    // The text "7.9" is no int32, since parsing stops at the point, so the 64-bit view decides; a
    // client that truncates toward zero gives 7.
    if (const auto parsed = ParseRemoteInt32(value.text)) return *parsed;
    if (value.longValue < std::numeric_limits<int32_t>::min() || value.longValue > std::numeric_limits<int32_t>::max())
        throw std::out_of_range(fmt::format("{} is outside the range of a 32-bit integer", value.longValue));
    return static_cast<int32_t>(value.longValue);
}

int64_t ToInt64(const RemoteConfigValue& value) {
    if (const auto parsed = ParseRemoteInt64(value.text)) return *parsed;
    return value.longValue;
}

std::optional<float> ToFloat(const RemoteConfigValue& value) {
    // A text such as "inf" or "nan" does parse, so it ends here with no result and the double view
    // is not consulted.
    if (const auto parsed = ParseRemoteFloat(value.text)) return Finite(*parsed);
    // The comparison is negated so that NaN, which compares false, is refused along with
    // magnitudes too large for a float.
    if (!(std::fabs(value.doubleValue) <= std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(value.doubleValue);
}

std::optional<double> ToDouble(const RemoteConfigValue& value) {
    if (const auto parsed = ParseRemoteDouble(value.text)) return Finite(*parsed);
    return Finite(value.doubleValue);
}

void WarnNoConversion(const std::string& key, std::string_view typeName) {
    engine::Log::Warning(fmt::format("No suitable conversion found for key {} to type {}", key, typeName));
}

}  // namespace remote_config_conversion

}  // namespace game
