#pragma once

#include "game/Analytics/SecretText.h"

#include <string>

namespace engine {
class Settings;
}

namespace game {

// Where the second analytics back-end sends and with which client key. The endpoint comes from
// the settings store ("AnalyticsEndpoint"; none by default: events then stay in a local file);
// the key from the environment variable ANALYTICS_API_KEY, else from the settings store under the
// same name, else none. The key is never written anywhere by the game.
struct SecondaryAnalyticsSettings {
    static constexpr const char* ENDPOINT_SETTING = "AnalyticsEndpoint";
    static constexpr const char* API_KEY_NAME = "ANALYTICS_API_KEY";

    std::string endpoint;
    SecretText apiKey;

    static SecondaryAnalyticsSettings Read(const engine::Settings& settings);
};

}  // namespace game
