#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class Random;
}

namespace game {

class GameFlow;
class IQueryService;
struct ObstacleDataSO;

// Places at most one random obstacle on the lane at every MainMenu entry, once the run has won
// ObstacleDataSO::MIN_LEVEL_FOR_OBSTACLES levels: none on a bonus board, and then with the
// asset's spawnChance; the obstacle is drawn uniformly from the templates, and one more draw
// decides with breakableChance whether all its parts break. The previous obstacle goes first,
// with the particles its broken parts left behind. Every won level (bonus boards too) counts, at
// LevelEnd entry, on the asset's counter, which lives in memory only.
class ObstacleManager final : public engine::Component {
public:
    // obstacleData is never null: the live asset, whose counter this component moves.
    ObstacleManager(std::shared_ptr<ObstacleDataSO> obstacleData, engine::Handle<engine::GameObject> obstacleParent);
    ~ObstacleManager() override;

    // All must outlive the component.
    void Construct(GameFlow& gameFlow, IQueryService& queryService, engine::Random& random);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // MainMenu entry.
    void LoadObstacles() { CreateRandomObstacles(); }
    void CreateRandomObstacles();
    // Destroys every obstacle placed and every particle object its parts left, at the end of the frame.
    void ClearObstacles();

    // The obstacles placed since the last clear: none or one (null once destroyed).
    const std::vector<engine::Handle<engine::GameObject>>& ActiveObstacles() const { return activeObstacles; }

private:
    void OnLevelEnd();
    void OnPartBroken(engine::GameObject& particles);

    GameFlow* _gameFlow = nullptr;
    IQueryService* _queryService = nullptr;
    engine::Random* _random = nullptr;
    std::vector<engine::Subscription> _whileEnabled;  // the MainMenu and LevelEnd hooks

    std::shared_ptr<ObstacleDataSO> obstacleData;
    engine::Handle<engine::GameObject> obstacleParent;
    std::vector<engine::Handle<engine::GameObject>> activeObstacles;
    std::vector<engine::Handle<engine::GameObject>> _brokenPartParticles;
    std::vector<engine::Subscription> _partBreaks;  // onBreak of the placed parts
};

}  // namespace game
