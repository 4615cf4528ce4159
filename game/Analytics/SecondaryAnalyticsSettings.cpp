/*
 * Reads both values afresh at each call and keeps nothing between calls.
 */
#include "game/Analytics/SecondaryAnalyticsSettings.h"

#include "engine/platform/Settings.h"

#include <cstdlib>

namespace game {

SecondaryAnalyticsSettings SecondaryAnalyticsSettings::Read(const engine::Settings& settings) {
    SecondaryAnalyticsSettings result;
    result.endpoint = settings.GetString(ENDPOINT_SETTING);
    const char* fromEnvironment = std::getenv(API_KEY_NAME);
    // A variable that is set but empty counts as absent; the null test comes first because getenv
    // returns null for an unset name.
    result.apiKey = SecretText(fromEnvironment && *fromEnvironment ? std::string(fromEnvironment)
                                                                   : settings.GetString(API_KEY_NAME));
    return result;
}

}  // namespace game
