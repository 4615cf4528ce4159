/*
 * Carries the opponents from the generator's list onto their lanes and later removes them. Once a
 * set-up has run to its end, _isCreated makes further Initialize calls do nothing until DestroyAI
 * resets it. The run takes the opponents in list order, hands each its lane's references and the
 * referee, then tells listeners through the handler list first and the event aggregator second.
 * Construct must come first, because both services are used without a null check.
 */
#include "game/AI/AIInitializer.h"

#include "game/AI/AI.h"
#include "game/AI/AIGenerator.h"
#include "game/Board/BoardManager.h"
#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/MatchEvents.h"
#include "game/IngameUtils/BallInitializer.h"
#include "game/MatchContracts/IScoreManager.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

namespace game {

AIInitializer::AIInitializer(engine::Handle<BoardManager> boardManager, engine::Handle<BallInitializer> ballInitializer,
                             engine::Handle<AIGenerator> aiGenerator,
                             std::vector<engine::Handle<engine::GameObject>> spawnPoints)
    : _boardManager(boardManager),
      _ballInitializer(ballInitializer),
      _spawnPoints(std::move(spawnPoints)),
      _aiGenerator(aiGenerator) {}

void AIInitializer::Construct(IScoreManager& scoreManager, IEventAggregator& eventAggregator) {
    _scoreManager = &scoreManager;
    _eventAggregator = &eventAggregator;
}

void AIInitializer::Initialize() {
    if (!_isCreated) InitializeAIs();
}

void AIInitializer::InitializeAIs() {
    AIGenerator* generator = _aiGenerator.Get();
    if (!generator) {
        engine::Log::Error("AIInitializer has no opponent generator: no opponent is set up");
        // Leaves _isCreated false, so a later Initialize tries again.
        return;
    }
    BoardManager* board = _boardManager.Get();
    // Only logged: the opponents are still set up, with null score points and force references.
    if (!board) engine::Log::Error("AIInitializer has no board manager: opponents have nothing to aim at");

    // A copy: set-up handlers may make or destroy opponents.
    const std::vector<engine::Handle<AI>> created = generator->createdAIs;
    for (size_t i = 0; i < created.size(); ++i) {
        AI* ai = created[i].Get();
        if (!ai) {
            engine::Log::Error(fmt::format("Opponent {0} of this match is missing: the lane set-up stops", i));
            // With 3 opponents and the second missing, lane 0 is set up and lane 2 is never
            // reached. The one already placed stays listed until DestroyAI.
            return;
        }
        const auto index = static_cast<int32_t>(i);
        const engine::GameObject* spawnPoint = i < _spawnPoints.size() ? _spawnPoints[i].Get() : nullptr;
        if (!spawnPoint) engine::Log::Error(fmt::format("AIInitializer has no spawn point for lane {0}", index));
        ai->SetUpOnLane({.index = index,
                         .spawnPoint = spawnPoint,
                         .scorePoints = board ? board->GetBoardScorePointsContainer() : nullptr,
                         .forceReferences = board ? board->GetForceReferenceManager() : nullptr,
                         .ballInitializer = _ballInitializer.Get(),
                         .referee = *_scoreManager});
        _ais.push_back(ai);
        _aiHandles.emplace_back(ai);
    }

    // Set before the listeners run, so one that calls Initialize again does not start a second
    // set-up. An empty generator list gets here too and is announced as an empty list.
    _isCreated = true;
    OnAIsInitialized.Invoke(_ais);
    _eventAggregator->Publish<AIInitializationCompleteEvent>({.ais = _ais});
}

void AIInitializer::DestroyAI() {
    engine::World& world = GetWorld();
    for (const engine::Handle<AI>& ai : _aiHandles) {
        // The loop goes over the handles because an opponent destroyed elsewhere leaves a dangling
        // pointer in _ais, while its handle answers null.
        if (AI* live = ai.Get()) world.Destroy(live->GetGameObject());
    }
    // Opponents made on the search screen but never set up (a stopped set-up) go too.
    if (AIGenerator* generator = _aiGenerator.Get()) {
        for (const engine::Handle<AI>& ai : generator->createdAIs) {
            if (AI* live = ai.Get()) world.Destroy(live->GetGameObject());
        }
        // Emptied so that the next match's first opponent gets lane 0 again.
        generator->createdAIs.clear();
    }
    _ais.clear();
    _aiHandles.clear();
    _isCreated = false;
}

}  // namespace game
