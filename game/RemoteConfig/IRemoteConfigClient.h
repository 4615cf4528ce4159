#pragma once

#include "game/RemoteConfig/RemoteConfigValue.h"

#include "engine/tasks/Task.h"

#include <chrono>
#include <string>
#include <vector>

namespace game {

struct RemoteConfigSettings {
    // A fetch without an explicit cache age reuses a fetch younger than this.
    std::chrono::milliseconds minimumFetchInterval{0};
};

// The remote-configuration client: registered defaults, fetched values and the active set that
// reads come from. The tasks resume on the main thread and fail with an exception on failure.
class IRemoteConfigClient {
public:
    virtual ~IRemoteConfigClient() = default;

    virtual engine::Task<void> SetConfigSettingsAsync(RemoteConfigSettings settings) = 0;
    virtual engine::Task<void> SetDefaultsAsync(RemoteConfigDefaults defaults) = 0;
    // Fetches the server's values, unless a fetch younger than cacheAge is kept. They are not
    // read until activated.
    virtual engine::Task<void> FetchAsync(std::chrono::milliseconds cacheAge) = 0;
    // Makes the last fetched values the active ones; true when that changed anything.
    virtual engine::Task<bool> ActivateAsync() = 0;

    // Every key with a default or an active value: the defaults' order, then the server's.
    virtual std::vector<std::string> Keys() const = 0;
    // The active value, else the default, else a static (empty) value.
    virtual RemoteConfigValue GetValue(const std::string& key) const = 0;
};

}  // namespace game
