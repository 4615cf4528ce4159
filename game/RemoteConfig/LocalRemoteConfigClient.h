#pragma once

#include "game/RemoteConfig/IRemoteConfigClient.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class IBackgroundExecutor;
class Scheduler;
}  // namespace engine

namespace game {

// The remote configuration without a remote server: the server's values are a JSON object of
// key/value pairs in a file (by default "remote_config.json" in the data folder), read off the
// main thread when fetched. A missing file is a server with no values, so the defaults serve;
// a file that cannot be read or is not such an object fails the fetch with the reason.
//
// Views of a value: a JSON text gives its text, a number its JSON spelling, a boolean "true" or
// "false", an object or array its JSON text, null the empty text. The boolean view is true for
// true, a non-zero number, or a text "1", "true", "t", "yes", "y" or "on" in any case; the
// numeric views read numbers and number texts (the 64-bit view truncates toward zero and is 0
// out of range), and are 0 otherwise.
class LocalRemoteConfigClient final : public IRemoteConfigClient {
public:
    LocalRemoteConfigClient(std::filesystem::path serverFile, engine::IBackgroundExecutor& executor,
                            engine::Scheduler& scheduler);

    engine::Task<void> SetConfigSettingsAsync(RemoteConfigSettings settings) override;
    engine::Task<void> SetDefaultsAsync(RemoteConfigDefaults defaults) override;
    engine::Task<void> FetchAsync(std::chrono::milliseconds cacheAge) override;
    // A fetch that reuses one younger than the minimum fetch interval.
    engine::Task<void> FetchAsync() { return FetchAsync(_settings.minimumFetchInterval); }
    engine::Task<bool> ActivateAsync() override;

    std::vector<std::string> Keys() const override;
    RemoteConfigValue GetValue(const std::string& key) const override;

    const RemoteConfigSettings& Settings() const { return _settings; }

    // Key to value, in the file's order.
    using ValueList = std::vector<std::pair<std::string, RemoteConfigValue>>;

private:
    std::filesystem::path _serverFile;
    engine::IBackgroundExecutor* _executor;
    engine::Scheduler* _scheduler;
    RemoteConfigSettings _settings;
    ValueList _defaults;
    std::optional<ValueList> _fetched;  // fetched and not activated yet
    ValueList _active;
    std::optional<std::chrono::steady_clock::time_point> _lastFetch;  // of the last successful fetch
};

}  // namespace game
