#pragma once

#include "game/Event/BaseEvent.h"
#include "game/FSM/LevelEndStatus.h"

#include <cstdint>
#include <vector>

// Announcements of one match, from its start to its result. The competitors, balls and
// opponents named here are scene components that outlive the delivery.
namespace game {

class IScoreSource;
class IBall;
class Competitor;
class Player;
class AI;

struct LevelStartArgs {
    int32_t LevelNumber = 0;  // always 0; nobody reads it
};
class LevelStartEvent final : public BaseEvent<LevelStartArgs> {};

struct ScoreArgs {
    IScoreSource* Source = nullptr;  // the competitor whose result it is
    IBall* Ball = nullptr;           // that competitor's current ball when the result is recorded
    int32_t Score = 0;               // the points recorded, already doubled by a strike
    int32_t TotalScore = 0;          // always 0; nobody reads it
    bool HasStrikeEffect = false;    // a strike doubled this result
};
class AnySourceScoredEvent final : public BaseEvent<ScoreArgs> {};

struct TieBreakStartArgs {
    std::vector<IScoreSource*> Competitors;  // the tied leaders, each throws one more ball
    int32_t Round = 0;                       // 1 for the first tie-break round of the match
};
class TieBreakStartEvent final : public BaseEvent<TieBreakStartArgs> {};

struct LevelEndInitArgs {
    game::LevelEndStatus LevelEndStatus = game::LevelEndStatus::Win;
    int32_t LevelIndex = 0;  // the board index after the level (advanced by one after a win)
};
class LevelEndInitEvent final : public BaseEvent<LevelEndInitArgs> {};

struct LevelEndDataArgs {
    std::vector<Competitor*> Competitors;  // ordered by total score, highest first
    int32_t LevelIndex = 0;                // as in LevelEndInitArgs
};
class LevelEndCompetitorDataEvent final : public BaseEvent<LevelEndDataArgs> {};

struct PlayerPayload {
    Player* player = nullptr;  // the player's competitor
};
class PlayerInitializationCompleteEvent final : public BaseEvent<PlayerPayload> {};

struct AIInitializationCompleteArgs {
    std::vector<AI*> ais;  // the opponents created for this match
};
class AIInitializationCompleteEvent final : public BaseEvent<AIInitializationCompleteArgs> {};

struct NewWorldArgs {};
class NewWorldUnlockEvent final : public BaseEvent<NewWorldArgs> {};

}  // namespace game
