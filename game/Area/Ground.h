#pragma once

#include "engine/scene/Component.h"

namespace game {

// Marks the ground surfaces of a board; no behaviour.
class Ground final : public engine::Component {};

}  // namespace game
