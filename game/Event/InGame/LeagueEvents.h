#pragma once

#include "game/Event/BaseEvent.h"
#include "game/SharedTypes/LeagueType.h"

#include <cstdint>
#include <string>

// The league ranking and the player's flag and name.
namespace game {

class RankingData;

// Sent false, false after loading or saving and for the plain ranking view; true, false for the
// animated view; false, true when first place is reached.
struct RankUpdateArgs {
    RankingData* RankData = nullptr;  // the live league record itself, not a copy
    bool Animate = false;             // show the player's move animated
    bool IsLeagueUpgrade = false;     // the player has just reached first place
};
class RankUpdateEvent final : public BaseEvent<RankUpdateArgs> {};

struct LeagueTypeUpdateArgs {
    game::LeagueType LeagueType = game::LeagueType::Amateur1;
};
class LeagueTypeUpdateEvent final : public BaseEvent<LeagueTypeUpdateArgs> {};

struct FlagUpdateArgs {
    std::string Flag;       // the name of the flag picture
    int32_t FlagIndex = 0;  // its index in the list of flags
};
class FlagUpdateEvent final : public BaseEvent<FlagUpdateArgs> {};

struct UserFlagDataChangedArgs {
    int32_t FlagIndex = 0;  // the flag the player has just chosen
};
class UserFlagDataChangedEvent final : public BaseEvent<UserFlagDataChangedArgs> {};

struct PlayerNameUpdateArgs {
    std::string PlayerName;
};
class PlayerNameUpdateEvent final : public BaseEvent<PlayerNameUpdateArgs> {};

}  // namespace game
