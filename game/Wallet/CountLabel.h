#pragma once

#include "engine/scene/Handle.h"

#include <cstdint>

namespace engine {
class Text;
}

namespace game {

// Counts a label's whole decimal number from `from` to `to` over `seconds` of game time with
// the default easing; the count ends when the label goes. A count of equal ends, or a world
// without tweens, shows `to` at once. A count already running on the label is left running.
void CountLabel(engine::Handle<engine::Text> label, int32_t from, int32_t to, float seconds);

}  // namespace game
