#pragma once

#include "game/LeagueSystem/LeagueType.h"

#include "engine/scene/Component.h"

namespace game {

// The league ranking of the player against generated opponents.
class RankSystem final : public engine::Component {
public:
    LeagueType GetLeagueType() const { return LeagueType::Amateur1; }
};

}  // namespace game
