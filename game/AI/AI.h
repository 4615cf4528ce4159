#pragma once

#include "game/Competitor/Competitor.h"

#include "engine/core/Subscription.h"
#include "engine/scene/Handle.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace engine {
class Animator;
class Random;
struct Prefab;
}  // namespace engine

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
class BallSkinItemSO;
struct TieBreakStartArgs;

// A computer opponent for one match: made on the search screen, placed on its lane at Gameplay
// entry, destroyed at the next MainMenu. It gets a new ball only after its previous ball has
// reported, up to its throw limit, plus one for each tie-break round that lists it.
class AI final : public Competitor {
public:
    // The references of the opponent's template.
    struct TemplateParts {
        engine::Handle<AIStateContext> stateContext;
        engine::Handle<engine::GameObject> ballSpawnPoint;  // where its balls wait (null: its own place)
        engine::Handle<CharacterDataContainer> characterDataContainer;
        engine::Handle<AIBallInHandProvider> ballInHandProvider;
        engine::Handle<engine::Animator> animator;  // null: the character's animator
    };

    // Where and against what the opponent plays its match: its lane, the board it aims at, and
    // the referee and ball factory of its competitor side. The pointers may be null (an error
    // is logged where it matters); the rest must outlive the match.
    struct LaneSetup {
        int32_t index = 0;                                 // the lane: 0 or 1
        const engine::GameObject* spawnPoint = nullptr;    // the lane's place; null: stays put
        BoardScorePointsContainer* scorePoints = nullptr;  // the current board's pools
        ForceReferenceManager* forceReferences = nullptr;  // the throw speeds
        BallInitializer* ballInitializer = nullptr;        // makes its balls
        IScoreManager& referee;
    };

    static constexpr glm::vec3 MATCHMAKING_EULER_DEGREES{0.0f, 180.0f, 0.0f};  // facing the camera
    static constexpr glm::vec3 LANE_EULER_DEGREES{0.0f, 0.0f, 0.0f};           // facing the board

    explicit AI(TemplateParts parts);
    ~AI() override;

    // The services must outlive the opponent.
    void Construct(IEventAggregator& eventAggregator, const InventoryItemsContainerSO& inventoryItems,
                   engine::Random& random);

    // The search screen: a new state factory, the "Matchmaking" state, facing the camera, the
    // generated name and flag.
    void MatchmakingInitialize(std::string name, int32_t flagIndex);
    // The lane set-up at Gameplay entry, all in one: takes the lane, the board and the ball
    // factory, moves to the lane's place, then Initialize with the referee.
    void SetUpOnLane(const LaneSetup& setup);
    // Remembers the referee, listens to tie-break starts, starts idling on the lane set so far
    // with a random ball skin of the catalogue and takes its first ball.
    void Initialize(IScoreManager& scoreManager) override;
    // The ball supply: a new waiting ball unless the throw limit is reached.
    void InitializeWithNewBall();
    // CurrentBall = ball, and the state context's ball (nothing more without a context).
    void SetBall(Ball* ball);
    void AddScore(int32_t points) override;
    std::vector<int32_t> GetScores() const override;
    // Change to the factory's WinState / LoseState.
    void OnWin() override;
    void OnLose() override;

    int32_t flag = 0;  // index into the flag pictures
    int32_t Index() const { return _index; }
    AIStateContext* StateContext() const { return _stateContext.Get(); }
    AIStateFactory* StateFactory() const { return _stateFactory.get(); }
    // This match's ball skin; null before the lane set-up or when the catalogue has none.
    const BallSkinItemSO* CurrentBallSkin() const { return _currentBallSkin; }

    // Ends the tie-break subscription and removes a ball that is still waiting or rolling, so
    // that no ball reports to a destroyed opponent.
    void OnDestroy() override;

private:
    void OnTieBreakStart(const TieBreakStartArgs& args);
    engine::Animator* GetAnimator() const;
    void DetachFromCurrentBall();

    engine::Handle<AIStateContext> _stateContext;
    std::unique_ptr<AIStateFactory> _stateFactory;
    engine::Handle<engine::GameObject> _ballSpawnPoint;
    engine::Handle<CharacterDataContainer> _characterDataContainer;
    engine::Handle<engine::Animator> _animator;
    engine::Handle<AIBallInHandProvider> _ballInHandProvider;
    engine::Handle<BoardScorePointsContainer> boardScorePointsContainer;
    engine::Handle<ForceReferenceManager> forceReferenceManager;
    engine::Handle<BallInitializer> ballInitializer;
    int32_t _index = 0;  // the lane: 0 or 1
    IScoreManager* _scoreManager = nullptr;
    const InventoryItemsContainerSO* _inventoryItemsContainerSO = nullptr;
    IEventAggregator* _eventAggregator = nullptr;
    engine::Random* _random = nullptr;
    const BallSkinItemSO* _currentBallSkin = nullptr;
    engine::Subscription _tieBreakStart;  // from the first Initialize while it exists
    engine::Subscription _ballReport;     // the current ball's report, which asks for the next ball
    bool _isAddingScore = false;          // true while one of its results is with the referee
};

}  // namespace game
