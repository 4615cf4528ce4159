/*
 * Serves configuration values from three key/value lists: defaults, fetched and active. A fetch
 * reads and parses the JSON file in the background and parks the result in the fetched list, where
 * reads cannot see it; activation then moves it into the active list. Values from the file and
 * from the defaults are converted up front into one record with text, boolean, 64-bit and double
 * views, so a read is a linear search and a copy.
 */
#include "game/RemoteConfig/LocalRemoteConfigClient.h"

#include "game/RemoteConfig/RemoteConfigConversion.h"

#include "engine/platform/AtomicFile.h"
#include "engine/tasks/RunInBackground.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

namespace game {

namespace fs = std::filesystem;

namespace {

using ValueList = LocalRemoteConfigClient::ValueList;

bool TextBooleanView(std::string text) {
    // The unsigned char parameter keeps tolower defined for bytes above 127. White space is not
    // trimmed, so " true" reads as false.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text == "1" || text == "true" || text == "t" || text == "yes" || text == "y" || text == "on";
}

int64_t Truncated(double number) {
    // 2^63 is exact in a double; the range check keeps the cast defined.
    constexpr double LIMIT = 9223372036854775808.0;
    // The bounds differ because -2^63 fits in an int64_t while 2^63 is one past its maximum.
    if (!std::isfinite(number) || number >= LIMIT || number < -LIMIT) return 0;
    return static_cast<int64_t>(number);
}

RemoteConfigValue FromNumber(RemoteConfigValueSource source, std::string text, double number) {
    return {source, std::move(text), number != 0.0, Truncated(number), number};
}

RemoteConfigValue FromText(RemoteConfigValueSource source, std::string text) {
    RemoteConfigValue value{source, std::move(text), false, 0, 0.0};
    value.booleanValue = TextBooleanView(value.text);
    // Whole numbers are tried first because a double would round digits beyond 2^53. "2.7" fails
    // here and gives 2 and 2.7 below; "abc" fails both and leaves the zeros.
    if (const auto whole = ParseRemoteInt64(value.text)) {
        value.longValue = *whole;
        value.doubleValue = static_cast<double>(*whole);
    } else if (const auto number = ParseRemoteDouble(value.text)) {
        value.longValue = Truncated(*number);
        value.doubleValue = *number;
    }
    return value;
}

RemoteConfigValue FromJson(const nlohmann::ordered_json& json) {
    constexpr auto REMOTE = RemoteConfigValueSource::Remote;
    switch (json.type()) {
        case nlohmann::json::value_t::string:
            return FromText(REMOTE, json.get<std::string>());
        case nlohmann::json::value_t::boolean: {
            const bool flag = json.get<bool>();
            return {REMOTE, flag ? "true" : "false", flag, flag ? 1 : 0, flag ? 1.0 : 0.0};
        }
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: {
            RemoteConfigValue value = FromText(REMOTE, json.dump());
            // Replaces the text rule, under which 5 would be false. The double view is tested
            // because an unsigned number of 2^63 or more leaves the 64-bit view at 0.
            value.booleanValue = value.doubleValue != 0.0;
            return value;
        }
        case nlohmann::json::value_t::number_float:
            return FromNumber(REMOTE, json.dump(), json.get<double>());
        case nlohmann::json::value_t::null:
            return {REMOTE, "", false, 0, 0.0};
        default:
            return {REMOTE, json.dump(), false, 0, 0.0};
    }
}

RemoteConfigValue FromDefault(const RemoteConfigDefault& typed) {
    constexpr auto DEFAULT = RemoteConfigValueSource::Default;
    return std::visit(
        [](const auto& value) -> RemoteConfigValue {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, bool>) {
                return {DEFAULT, value ? "true" : "false", value, value ? 1 : 0, value ? 1.0 : 0.0};
            } else if constexpr (std::is_same_v<T, std::string>) {
                return FromText(DEFAULT, value);
            } else {
                // The shortest text that reads back as the same value; the double view reads it.
                char buffer[32];
                const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
                std::string text(buffer, end);
                RemoteConfigValue result = FromText(DEFAULT, text);
                // By the text rule a default of 50 would read as false, since "1" is the only
                // number text it accepts.
                result.booleanValue = value != 0;
                return result;
            }
        },
        typed);
}

// Runs in the background.
ValueList ReadServerFile(const fs::path& file) {
    std::error_code error;
    // Only a missing file counts as empty; any other status error falls through to the read, which
    // reports the reason.
    if (fs::status(file, error).type() == fs::file_type::not_found) return {};
    std::string reason;
    const std::optional<std::string> text = engine::ReadWholeFile(file, &reason);
    if (!text) throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), reason));
    // With exceptions turned off, bad JSON comes back as a discarded value, so the error thrown
    // can name the file. The ordered type keeps the file's key order, which Keys() passes on.
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (json.is_discarded()) throw std::runtime_error(fmt::format("{} is not valid JSON", file.string()));
    if (!json.is_object()) throw std::runtime_error(fmt::format("{} does not hold a JSON object", file.string()));
    ValueList values;
    for (const auto& [key, value] : json.items()) values.emplace_back(key, FromJson(value));
    return values;
}

// The pointer is into the list and holds only until that list changes.
const RemoteConfigValue* Find(const ValueList& values, const std::string& key) {
    const auto found = std::find_if(values.begin(), values.end(),
                                    [&key](const auto& entry) { return entry.first == key; });
    return found == values.end() ? nullptr : &found->second;
}

// Compares keys, texts and order, so the same pairs in another order count as a change.
bool SameValues(const ValueList& a, const ValueList& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.first == y.first && x.second.text == y.second.text;
    });
}

}  // namespace

LocalRemoteConfigClient::LocalRemoteConfigClient(fs::path serverFile, engine::IBackgroundExecutor& executor,
                                                 engine::Scheduler& scheduler)
    : _serverFile(std::move(serverFile)), _executor(&executor), _scheduler(&scheduler) {}

engine::Task<void> LocalRemoteConfigClient::SetConfigSettingsAsync(RemoteConfigSettings settings) {
    _settings = settings;
    co_return;
}

engine::Task<void> LocalRemoteConfigClient::SetDefaultsAsync(RemoteConfigDefaults defaults) {
    _defaults.clear();
    for (const auto& [key, value] : defaults) _defaults.emplace_back(key, FromDefault(value));
    co_return;
}

engine::Task<void> LocalRemoteConfigClient::FetchAsync(std::chrono::milliseconds cacheAge) {
    const auto now = std::chrono::steady_clock::now();
    // An age of 0 always reads the file; with one hour, a fetch begun ten minutes ago is reused.
    if (_lastFetch && cacheAge.count() > 0 && now - *_lastFetch < cacheAge) co_return;
    // A named job: GCC 12 mishandles a temporary lambda that lives across the suspension.
    std::function<ValueList()> job = [file = _serverFile] { return ReadServerFile(file); };
    // A failed read throws here, before either member is written: earlier fetched values stay
    // ready to activate and the next call is not held back by the cache. The client must outlive
    // this wait.
    ValueList values = co_await engine::RunInBackground(*_executor, *_scheduler, std::move(job));
    _fetched = std::move(values);
    _lastFetch = now;
}

engine::Task<bool> LocalRemoteConfigClient::ActivateAsync() {
    if (!_fetched) co_return false;
    // Must come before the move, which empties the fetched list.
    const bool changed = !SameValues(*_fetched, _active);
    _active = std::move(*_fetched);
    // A moved-from optional still holds a value, so without the reset a second call would activate
    // the emptied list.
    _fetched.reset();
    co_return changed;
}

std::vector<std::string> LocalRemoteConfigClient::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : _defaults) keys.push_back(key);
    // Keys that also have a default are already listed: defaults A, B and active C, B give A, B,
    // C.
    for (const auto& [key, value] : _active)
        if (!Find(_defaults, key)) keys.push_back(key);
    return keys;
}

RemoteConfigValue LocalRemoteConfigClient::GetValue(const std::string& key) const {
    // An active entry wins even when its text is empty, so a JSON null in the file hides the
    // default.
    if (const RemoteConfigValue* active = Find(_active, key)) return *active;
    if (const RemoteConfigValue* fallback = Find(_defaults, key)) return *fallback;
    return {};
}

}  // namespace game
