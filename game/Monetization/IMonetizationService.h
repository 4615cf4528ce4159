#pragma once

#include "engine/tasks/Task.h"

namespace game {

// The advertising front. Initialisation always completes: a provider that fails to start is
// logged and rewarded advertisements stay unavailable.
class IMonetizationService {
public:
    virtual ~IMonetizationService() = default;
    virtual engine::Task<void> InitializeAsync() = 0;
};

}  // namespace game
