#pragma once

#include "engine/scene/Component.h"

namespace game {

// Owner of the live league record.
class RankDataManager final : public engine::Component {};

}  // namespace game
