#pragma once

#include "game/Services/ICloudServicesClient.h"

namespace engine {
class Settings;
}

namespace game {

// There is no cloud back-end here: the local services are always ready, unless the settings
// store says otherwise under "CloudServicesStatus": "unavailable" answers unavailable, "error"
// fails the check with an error (for trying both paths). Answers at once.
class LocalCloudServicesClient final : public ICloudServicesClient {
public:
    static constexpr const char* STATUS_SETTING = "CloudServicesStatus";

    explicit LocalCloudServicesClient(const engine::Settings& settings) : _settings(&settings) {}

    engine::Task<DependencyStatus> CheckDependenciesAsync() override;

private:
    const engine::Settings* _settings;
};

}  // namespace game
