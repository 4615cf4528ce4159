#pragma once

#include "game/Competitor/Competitor.h"

#include "engine/scene/Handle.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace engine {
struct Prefab;
}

namespace game {

class AIStateContext;
class AIStateFactory;
class AIBallInHandProvider;
class BallInitializer;
class BoardScorePointsContainer;
class CharacterDataContainer;
class ForceReferenceManager;
class IEventAggregator;
class InventoryItemsContainerSO;
struct BallSkinItemSO;
struct TieBreakStartArgs;

// A computer opponent for one match: made on the search screen, placed on its lane at Gameplay
// entry, destroyed at the next MainMenu.
class AI final : public Competitor {
public:
    // The references of the opponent's template.
    struct TemplateParts {
        engine::Handle<AIStateContext> stateContext;
        engine::Handle<engine::GameObject> ballSpawnPoint;
        engine::Handle<CharacterDataContainer> characterDataContainer;
        engine::Handle<AIBallInHandProvider> ballInHandProvider;
    };

    explicit AI(TemplateParts parts);
    ~AI() override;

    void Construct(IEventAggregator& eventAggregator, const InventoryItemsContainerSO& inventoryItems);

    void MatchmakingInitialize(std::string name, int32_t flagIndex);
    // The lane: set before Initialize by the opponents' initialiser.
    void PlaceOnLane(BoardScorePointsContainer* container, ForceReferenceManager* forceReferenceManager,
                     BallInitializer* ballInitializer, int32_t index);
    void Initialize(IScoreManager& scoreManager) override;
    void InitializeWithNewBall();
    void SetBall(Ball* ball);
    void AddScore(int32_t points) override;
    std::vector<int32_t> GetScores() const override;
    void OnWin() override;
    void OnLose() override;

    int32_t flag = 0;  // index into the flag pictures
    int32_t Index() const { return _index; }
    AIStateContext* StateContext() const { return _stateContext.Get(); }

    void OnDestroy() override;

private:
    void OnTieBreakStart(const TieBreakStartArgs& args);

    engine::Handle<AIStateContext> _stateContext;
    std::unique_ptr<AIStateFactory> _stateFactory;
    engine::Handle<engine::GameObject> _ballSpawnPoint;
    engine::Handle<CharacterDataContainer> _characterDataContainer;
    engine::Handle<AIBallInHandProvider> _ballInHandProvider;
    BoardScorePointsContainer* boardScorePointsContainer = nullptr;
    ForceReferenceManager* forceReferenceManager = nullptr;
    BallInitializer* ballInitializer = nullptr;
    int32_t _index = 0;
    IScoreManager* _scoreManager = nullptr;
    const InventoryItemsContainerSO* _inventoryItemsContainerSO = nullptr;
    IEventAggregator* _eventAggregator = nullptr;
    const BallSkinItemSO* _currentBallSkin = nullptr;
    bool _subscribedToTieBreak = false;
};

}  // namespace game
