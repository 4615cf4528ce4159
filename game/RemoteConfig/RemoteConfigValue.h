#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace game {

// Where a value came from: neither a registered default nor a fetched value (every view empty
// or zero), a registered default, or the server.
enum class RemoteConfigValueSource { Static, Default, Remote };

// One value as the remote-configuration client gives it: its source and four views of it.
struct RemoteConfigValue {
    RemoteConfigValueSource source = RemoteConfigValueSource::Static;
    std::string text;
    bool booleanValue = false;
    int64_t longValue = 0;
    double doubleValue = 0.0;
};

// A typed default, registered with the client.
using RemoteConfigDefault = std::variant<bool, int32_t, float, std::string>;
// Key to default, in registration order.
using RemoteConfigDefaults = std::vector<std::pair<std::string, RemoteConfigDefault>>;

// One entry of IRemoteConfigService::GetAll.
using RemoteConfigEntry = std::variant<std::string, double, int64_t, bool>;
using RemoteConfigEntries = std::vector<std::pair<std::string, RemoteConfigEntry>>;

}  // namespace game
