#pragma once

namespace engine {

// How a looping tween plays its loops after the first.
enum class LoopType {
    Restart,  // every loop runs from the start to the end
    Yoyo,     // loops alternate: start to end, then end back to start
};

}  // namespace engine
