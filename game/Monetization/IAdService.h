#pragma once

#include "engine/tasks/Task.h"

namespace game {

// One advertisement format of the front.
class IAdService {
public:
    virtual ~IAdService() = default;
    virtual engine::Task<void> InitializeAsync() = 0;
    // A loaded advertisement is waiting to be shown.
    virtual bool IsAdReady() const = 0;
};

}  // namespace game
