#pragma once

#include "engine/tasks/Task.h"

namespace game {

// Readiness gate of the cloud services and the notification permission request. No cloud
// client is connected yet, so the services report unavailable and nothing is asked.
class CloudServicesGate {
public:
    virtual ~CloudServicesGate() = default;
    virtual engine::Task<bool> CheckConnectionAsync();
    // True when notifications are allowed; false without asking while the services are unavailable.
    virtual engine::Task<bool> RequestNotificationPermissionAsync();
};

}  // namespace game
