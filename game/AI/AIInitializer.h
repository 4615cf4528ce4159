#pragma once

#include "engine/core/HandlerList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace game {

class AI;
class AIGenerator;
class BallInitializer;
class BoardManager;
class IEventAggregator;
class IScoreManager;

// Places this match's opponents on their lanes at Gameplay entry and destroys them at MainMenu.
class AIInitializer final : public engine::Component {
public:
    // spawnPoints: the lanes' positions, by lane index.
    AIInitializer(engine::Handle<BoardManager> boardManager, engine::Handle<BallInitializer> ballInitializer,
                  engine::Handle<AIGenerator> aiGenerator, std::vector<engine::Handle<engine::GameObject>> spawnPoints);

    // The services must outlive the initialiser.
    void Construct(IScoreManager& scoreManager, IEventAggregator& eventAggregator);

    // The lane set-up of the generator's opponents, unless it was done for this match. Each
    // opponent, in creation order (lane = its place in the list), takes the current board's
    // score points and force references, moves to its lane and is initialised with the referee;
    // then OnAIsInitialized runs and AIInitializationCompleteEvent is published. A missing
    // opponent stops the set-up at once, with neither.
    void Initialize();
    // Destroys every opponent made for the match (set up or not), empties the lists and allows
    // the next set-up.
    void DestroyAI();

    // This match's opponents; valid until DestroyAI.
    const std::vector<AI*>& AIs() const { return _ais; }
    bool IsCreated() const { return _isCreated; }

    // Runs after the lane set-up with this match's opponents.
    engine::HandlerList<void(const std::vector<AI*>&)> OnAIsInitialized;

private:
    void InitializeAIs();

    engine::Handle<BoardManager> _boardManager;
    engine::Handle<BallInitializer> _ballInitializer;
    IScoreManager* _scoreManager = nullptr;
    std::vector<engine::Handle<engine::GameObject>> _spawnPoints;
    engine::Handle<AIGenerator> _aiGenerator;
    IEventAggregator* _eventAggregator = nullptr;
    std::vector<AI*> _ais;
    std::vector<engine::Handle<AI>> _aiHandles;  // _ais, checked before they are destroyed
    bool _isCreated = false;                     // true from a complete set-up to DestroyAI
};

}  // namespace game
