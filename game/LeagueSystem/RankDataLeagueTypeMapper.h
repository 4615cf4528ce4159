#pragma once

#include "engine/scene/Component.h"

namespace game {

// Maps league indices to league types.
class RankDataLeagueTypeMapper final : public engine::Component {};

}  // namespace game
