/*
 * Turns the configured status text into a check result; the comparison is exact, so any other
 * text, "Unavailable" with a capital included, counts as available.
 */
#include "game/Services/LocalCloudServicesClient.h"

#include "engine/platform/Settings.h"

#include <stdexcept>

namespace game {

engine::Task<DependencyStatus> LocalCloudServicesClient::CheckDependenciesAsync() {
    const std::string status = _settings->GetString(STATUS_SETTING, "available");
    if (status == "unavailable") co_return DependencyStatus::Unavailable;
    if (status == "error") throw std::runtime_error("the cloud services reported an error (CloudServicesStatus)");
    co_return DependencyStatus::Available;
}

}  // namespace game
