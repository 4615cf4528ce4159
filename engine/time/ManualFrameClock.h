#pragma once

#include "engine/time/IFrameClock.h"

namespace engine {

// Returns the same delta every frame: headless runs and tests stay deterministic.
class ManualFrameClock final : public IFrameClock {
public:
    explicit ManualFrameClock(double deltaSeconds) : _deltaSeconds(deltaSeconds) {}

    double NextFrameDelta() override { return _deltaSeconds; }
    void SetDelta(double deltaSeconds) { _deltaSeconds = deltaSeconds; }

private:
    double _deltaSeconds;
};

}  // namespace engine
