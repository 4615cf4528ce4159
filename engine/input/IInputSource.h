#pragma once

#include "engine/input/InputEvent.h"

#include <cstdint>
#include <vector>

namespace engine {

// Feeds raw events into Input. Called once per frame from Input::BeginFrame, main thread.
class IInputSource {
public:
    virtual ~IInputSource() = default;
    // Appends, in the order they happened, the events that belong to `frame` (Time::FrameCount
    // of the frame being read).
    virtual void CollectEvents(uint64_t frame, std::vector<InputEvent>& events) = 0;
};

}  // namespace engine
