#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <vector>

namespace game {

class AI;
class AIInitializer;
class BoardManager;
class Competitor;
class IEventAggregator;
class IScoreManager;
class Player;
class PlayerInitializer;
struct LevelEndInitArgs;

// Orders the competitors at each level end and announces the order (LevelEndCompetitorDataEvent)
// with the board index after the level, inside LevelEndInitEvent: the player, then the opponents
// of the match in their set-up order (on a bonus board the player alone), sorted by the referee's
// totals, highest first; the sort is stable, so a tie keeps the player ahead of an opponent and
// the opponents in their order. It learns the player and the opponents from the initialisers
// (attached while enabled; a set-up made before it was enabled is read then). Without an event
// bus it neither listens nor announces.
class LosePanelManager final : public engine::Component {
public:
    LosePanelManager(engine::Handle<PlayerInitializer> playerInitializer, engine::Handle<AIInitializer> aiInitializer);
    ~LosePanelManager() override;

    // The board manager and the referee must outlive the component.
    void Construct(IEventAggregator* eventAggregator, BoardManager& boardManager, IScoreManager& scoreManager);

    void OnEnable() override;
    void OnDisable() override;

    void OnPlayerInitialized(Player& player);
    void OnAIsInitialized(const std::vector<AI*>& ais);
    void OnLevelEndInit(const LevelEndInitArgs& args);
    // The referee's total for the competitor in the current match.
    int32_t GetScore(const Competitor& competitor) const;

    // The last ordering, highest total first; its competitors may be gone after the next match.
    const std::vector<Competitor*>& CompetitorsInOrder() const { return _competitorsInOrder; }

private:
    engine::Handle<PlayerInitializer> _playerInitializer;
    engine::Handle<AIInitializer> _aiInitializer;
    engine::Handle<Player> _player;
    std::vector<engine::Handle<AI>> aIs;  // the opponents of the current match
    std::vector<Competitor*> _competitorsInOrder;
    IEventAggregator* _eventAggregator = nullptr;  // null: nothing is listened to or announced
    BoardManager* _boardManager = nullptr;
    IScoreManager* _scoreManager = nullptr;
    std::vector<engine::Subscription> _whileEnabled;  // the two set-up callbacks and the level end
};

}  // namespace game
