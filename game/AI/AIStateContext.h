#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class Random;
}  // namespace engine

namespace game {

class AI;
class AIBallInHandProvider;
class AIBallThrower;
class AIStateFactory;
class Ball;
class BoardScorePointsContainer;
class ForceReferenceManager;
class IAIState;

// The state machine of one opponent (a component on the opponent's object): steps the current
// state once per frame in Update, holds the waiting ball through its thrower, and aims and
// throws it.
class AIStateContext final : public engine::Component {
public:
    static constexpr float AIM_OFFSET = 0.3f;  // metres: the target moves by up to this on x and z
    // Without a scoring point to aim at, the opponent throws straight ahead toward a point this far.
    static constexpr float FALLBACK_TARGET_DISTANCE = 5.0f;

    AIStateContext();
    ~AIStateContext() override;

    // random must outlive the context.
    void Construct(engine::Random& random) { _random = &random; }

    // The lane set-up. The factory and the initial state (one of the factory's) must outlive
    // the context's use of them; the other references may be null. Makes a new thrower (any
    // throw in progress is dropped) and changes to initialState.
    void Initialize(AI& ai, IAIState& initialState, BoardScorePointsContainer* boardScorePointsContainer,
                    ForceReferenceManager* forceReferenceManager, engine::Animator* animator,
                    AIBallInHandProvider* ballInHandProvider, AIStateFactory& stateFactory, int32_t index);
    // The search screen: only the animator.
    void PreInitialize(engine::Animator* animator);
    // The factory whose states the states change to (null: none yet). It must outlive its use.
    void SetStateFactory(AIStateFactory* stateFactory) { _stateFactory = stateFactory; }

    // The current state's Exit (when there is one), then state becomes current and gets Enter.
    // This one takes a state owned elsewhere (a factory's), which must outlive its use.
    void TransitionToState(IAIState& state);
    // This one takes a fresh state, owned by the context while it is current; null is ignored.
    void TransitionToState(std::unique_ptr<IAIState> state);

    // The current state's Update.
    void Update() override;

    // The thrower's ball; HasBall = a ball was given.
    void SetBall(Ball* ball);
    // Only while HasBall: aims at a league-weighted scoring point with a random offset, starts
    // the throw and hand routines and clears HasBall.
    void ThrowBallAtTarget();

    // "Matchmaking", "Throw", "Win", "Lose"; nothing without an animator.
    void SetAnimationTrigger(std::string_view trigger);

    bool HasBall = false;  // a ball is waiting to be thrown

    IAIState* CurrentState() const { return _currentState; }
    AIStateFactory* StateFactory() const { return _stateFactory; }
    engine::Animator* Animator() const { return _animator.Get(); }
    AIBallThrower* BallThrower() const { return _ballThrower.get(); }
    // Throws started this match (0 before the lane set-up).
    int32_t ThrowCount() const;
    // The opponent's throw limit (0 before the lane set-up).
    int32_t MaxThrowCount() const;
    int32_t Index() const { return index; }
    // This frame's game seconds.
    float DeltaTime() const;

private:
    // owned: next itself when the context is to own it, else null.
    void ChangeState(IAIState& next, std::unique_ptr<IAIState> owned);

    engine::Handle<AI> _ai;
    IAIState* _currentState = nullptr;
    std::unique_ptr<IAIState> _ownedState;  // the current state when the context owns it
    // Owned states that were left, kept until the frame's Update has returned (one of them may
    // still be running the change).
    std::vector<std::unique_ptr<IAIState>> _retiredStates;
    std::unique_ptr<AIBallThrower> _ballThrower;
    engine::Handle<BoardScorePointsContainer> _boardScorePointsContainer;
    engine::Handle<ForceReferenceManager> _forceReferenceManager;
    engine::Handle<engine::Animator> _animator;
    engine::Handle<AIBallInHandProvider> _ballInHandProvider;
    AIStateFactory* _stateFactory = nullptr;
    engine::Random* _random = nullptr;
    int32_t index = 0;  // the lane
};

}  // namespace game
