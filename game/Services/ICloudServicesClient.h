#pragma once

#include "engine/tasks/Task.h"

namespace game {

// What the cloud-services client found about the dependencies it needs.
enum class DependencyStatus { Available, Unavailable };

// The cloud-services client's own readiness check, which must pass before analytics, user
// properties or remote configuration may use it.
class ICloudServicesClient {
public:
    virtual ~ICloudServicesClient() = default;
    // Ends with a status, or fails with an exception when the check itself could not run.
    // Main thread.
    virtual engine::Task<DependencyStatus> CheckDependenciesAsync() = 0;
};

}  // namespace game
