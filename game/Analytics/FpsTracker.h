#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace engine {
class Time;
}

namespace game {

class UserPropertiesManager;

// Samples the frame rate into UserPropertiesManager::AverageFps: every 5 frames, the mean rate
// over the 5 frames before, from unscaled frame times (so it runs on while game time stands
// still). The first average comes on the sixth frame. A sample whose times sum to 0 or less
// keeps the last average.
class FpsTracker final : public engine::Component {
public:
    static constexpr int32_t GRANULARITY = 5;

    void Construct(UserPropertiesManager& userProperties, engine::Time& time);
    void Start() override;
    void Update() override;

private:
    void ComputeAverage();

    UserPropertiesManager* _userProperties = nullptr;
    engine::Time* _time = nullptr;
    int32_t _granularity = GRANULARITY;
    std::vector<float> _times;       // unscaled frame times of the current sample, seconds
    int32_t _counter = GRANULARITY;  // frames still to collect before the next average
};

}  // namespace game
