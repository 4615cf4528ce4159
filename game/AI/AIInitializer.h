#pragma once

#include "game/Core/HandlerList.h"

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
    AIInitializer(engine::Handle<BoardManager> boardManager, engine::Handle<BallInitializer> ballInitializer,
                  engine::Handle<AIGenerator> aiGenerator, std::vector<engine::Handle<engine::GameObject>> spawnPoints);

    void Construct(IScoreManager& scoreManager, IEventAggregator& eventAggregator);

    void Initialize();
    void DestroyAI();

    const std::vector<AI*>& AIs() const { return _ais; }
    bool IsCreated() const { return _isCreated; }

    HandlerList<void(const std::vector<AI*>&)> OnAIsInitialized;

private:
    void InitializeAIs();

    engine::Handle<BoardManager> _boardManager;
    engine::Handle<BallInitializer> _ballInitializer;
    IScoreManager* _scoreManager = nullptr;
    std::vector<engine::Handle<engine::GameObject>> _spawnPoints;
    engine::Handle<AIGenerator> _aiGenerator;
    IEventAggregator* _eventAggregator = nullptr;
    std::vector<AI*> _ais;
    bool _isCreated = false;
};

}  // namespace game
