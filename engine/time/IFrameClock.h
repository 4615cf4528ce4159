#pragma once

namespace engine {

// Where the frame loop gets each frame's real delta from.
class IFrameClock {
public:
    virtual ~IFrameClock() = default;
    // Real seconds since the previous call; never negative.
    virtual double NextFrameDelta() = 0;
};

}  // namespace engine
