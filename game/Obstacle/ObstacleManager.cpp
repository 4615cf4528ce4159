/*
 * Swaps the lane's obstacle at each MainMenu entry and counts wins at each LevelEnd entry, through
 * state hooks held only while the component is enabled. The two meet in the shared asset's
 * counter: a win raises it, and the next placement compares it with the minimum. Placed obstacles
 * and the particles of broken parts are tracked in separate lists, because breaking detaches the
 * particles from their obstacle; a clear empties both. Construct must come before OnEnable, which
 * uses the game flow.
 */
#include "game/Obstacle/ObstacleManager.h"

#include "game/FSM/GameFlow.h"
#include "game/FSM/StateHooks.h"
#include "game/FSM/States/GameStates/LevelEndState.h"
#include "game/Obstacle/IObstacle.h"
#include "game/Obstacle/Obstacle.h"
#include "game/Obstacle/ObstacleDataSO.h"
#include "game/Query/IQueryService.h"
#include "game/Query/InGame/BoardQueries.h"

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

#include <limits>

namespace game {

// A null asset is replaced by a default one, so the other methods use obstacleData unchecked; its
// empty template list is then reported in OnCreate.
ObstacleManager::ObstacleManager(std::shared_ptr<ObstacleDataSO> data, engine::Handle<engine::GameObject> parent)
    : obstacleData(data ? std::move(data) : std::make_shared<ObstacleDataSO>()), obstacleParent(parent) {}

ObstacleManager::~ObstacleManager() = default;

void ObstacleManager::Construct(GameFlow& gameFlow, IQueryService& queryService, engine::Random& random) {
    _gameFlow = &gameFlow;
    _queryService = &queryService;
    _random = &random;
}

void ObstacleManager::OnCreate() {
    if (obstacleData->obstacleTemplates.empty())
        engine::Log::Error("ObstacleDataSO holds no obstacle templates: no obstacle can be placed");
}

void ObstacleManager::OnEnable() {
    _whileEnabled.push_back(StateHooks::OnEnter(*_gameFlow, GameStateType::MainMenu,
                                                StateCallback::Bind<&ObstacleManager::LoadObstacles>(*this)));
    _whileEnabled.push_back(StateHooks::OnEnter(*_gameFlow, GameStateType::LevelEnd,
                                                StateCallback::Bind<&ObstacleManager::OnLevelEnd>(*this)));
}

void ObstacleManager::OnDisable() { _whileEnabled.clear(); }

void ObstacleManager::ClearObstacles() {
    // The break subscriptions go first, so no part of the old obstacle can add to the lists while
    // they are being emptied.
    _partBreaks.clear();
    for (const auto& list : {&activeObstacles, &_brokenPartParticles}) {
        for (const engine::Handle<engine::GameObject>& object : *list)
            if (engine::GameObject* alive = object.Get()) GetWorld().Destroy(*alive);
        list->clear();
    }
}

void ObstacleManager::CreateRandomObstacles() {
    // Clearing comes before every early return, so a bonus board or a failed draw also removes the
    // previous obstacle.
    ClearObstacles();
    if (_queryService->Query<BonusBoardStatusResponse>(BonusBoardStatusRequest{}).IsBonusBoard) return;

    // Drawn before the level check, so this draw is used up even when too few levels are won.
    const float spawnDraw = _random->Range(0.0f, 1.0f);
    // With spawnChance 0.7, a draw of 0.2 is below 0.3 and places nothing, while 0.5 passes. The
    // counter must also have reached 3: the third win allows an obstacle at the following MainMenu
    // entry.
    if (spawnDraw < 1.0f - obstacleData->spawnChance ||
        obstacleData->currentLevelIndex < ObstacleDataSO::MIN_LEVEL_FOR_OBSTACLES)
        return;
    const std::vector<TemplateData>& templates = obstacleData->obstacleTemplates;
    if (templates.empty()) {
        engine::Log::Error("No obstacle can be placed: the obstacle template list is empty");
        return;
    }
    engine::GameObject* parent = obstacleParent.Get();
    if (!parent || !parent->GetScene()) {
        engine::Log::Error("No obstacle can be placed: the obstacle parent is missing");
        return;
    }

    const TemplateData& chosen = templates[static_cast<size_t>(_random->Range(0, static_cast<int>(templates.size())))];
    const TransformData& placement = chosen.transformData;
    engine::GameObject& obstacle = parent->GetScene()->Instantiate(
        chosen.template_, placement.position, engine::Transform::FromEulerDegrees(placement.rotation), parent);
    obstacle.GetTransform().SetLocalScale(placement.scale);

    // One draw for the whole obstacle.
    const bool breakable = _random->Range(0.0f, 1.0f) < obstacleData->breakableChance;
    for (IObstacle* part : obstacle.GetComponentsInChildren<IObstacle>()) {
        part->SetBreakable(breakable);
        // onBreak belongs to Obstacle and not to the interface, so another kind of part gets its
        // breakable flag but no subscription.
        if (auto* concrete = dynamic_cast<Obstacle*>(part))
            _partBreaks.push_back(concrete->onBreak.Subscribe(
                engine::Delegate<void(engine::GameObject&)>::Bind<&ObstacleManager::OnPartBroken>(*this)));
    }
    activeObstacles.push_back(obstacle.GetHandle());
    engine::Log::Info(fmt::format("Obstacle {0} placed{1}", obstacle.Name(), breakable ? ", breakable" : ""));
}

void ObstacleManager::OnPartBroken(engine::GameObject& particles) {
    // Kept beside the obstacles, hidden with them, until the next clear.
    if (engine::GameObject* parent = obstacleParent.Get()) particles.SetParent(parent, /*worldPositionStays=*/true);
    // The particles no longer hang under the obstacle, so destroying it would miss them; this list
    // lets the next clear find them.
    _brokenPartParticles.push_back(particles.GetHandle());
}

void ObstacleManager::OnLevelEnd() {
    const LevelEndState* state = _gameFlow->Fsm().GetState<LevelEndState>(GameStateType::LevelEnd);
    if (!state || state->Status != LevelEndStatus::Win) return;
    // Stops at the largest value, since overflowing a signed integer is undefined behaviour.
    if (obstacleData->currentLevelIndex < std::numeric_limits<int32_t>::max()) ++obstacleData->currentLevelIndex;
}

}  // namespace game
