#pragma once

#include "engine/tasks/Task.h"

namespace game {

// The remote configuration: typed values with defaults, fetched and activated at start-up.
class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;
    // Never fails to its caller: a failure is logged and the defaults stay in force.
    virtual engine::Task<void> InitializeAsync() = 0;
};

}  // namespace game
