#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace game {

class AI;
class AIInitializer;
class Competitor;
class GameFlow;
class IQueryService;
class IScoreManager;
class Player;
class PlayerInitializer;
class ScoreComparer;

// Plays the competitors' win and lose reactions when the level end is entered (inside the
// referee's change to LevelEnd, before LevelEndInitEvent). It learns the player and the
// opponents from the two initialisers' announcements (attached while enabled; an announcement
// made before it was first enabled is read from the initialiser then); on a bonus board the
// player wins alone. The referee comes by injection and must outlive it.
class LevelEndCompetitorWinManager final : public engine::Component {
public:
    LevelEndCompetitorWinManager(engine::Handle<PlayerInitializer> playerInitializer,
                                 engine::Handle<AIInitializer> aiInitializer);
    ~LevelEndCompetitorWinManager() override;

    void Construct(GameFlow& gameFlow, IQueryService& queryService, IScoreManager& scoreManager);

    void OnPlayerInitialized(Player& player);
    void OnAIInitialized(const std::vector<AI*>& ais);
    // What the announcements store, for any competitor type.
    void SetPlayer(Competitor* player);
    void SetAIs(const std::vector<Competitor*>& ais);

    void OnLevelEndEnter();
    // Bonus board: the player's OnWin. Otherwise every loser's OnLose (the player first, then
    // the opponents in order), then the winner's OnWin.
    void CompareScores();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Competitor*> AIs() const;

    engine::Handle<PlayerInitializer> _playerInitializer;
    engine::Handle<AIInitializer> _aiInitializer;
    IScoreManager* _scoreManager = nullptr;
    engine::Handle<Competitor> _player;
    std::vector<engine::Handle<Competitor>> _ais;   // the last announced opponents
    std::unique_ptr<ScoreComparer> _scoreComparer;  // made at creation, once the referee is known
    GameFlow* _gameFlow = nullptr;
    IQueryService* _queryService = nullptr;
    std::vector<engine::Subscription> _whileEnabled;  // the announcements and the LevelEnd entry
};

}  // namespace game
