/*
 * Runs one opponent's states and turns a throw request into a moving ball. Initialize stores the
 * lane's references, replaces the thrower and enters the first state; from then on Update steps
 * the current state, which can change state or throw by calling back into the context. Changes of
 * state go through ChangeState, whoever owns the state. SetBall arms a throw through HasBall and
 * throwing clears it, so one SetBall allows at most one throw. Construct must come before the
 * first throw, because aiming draws from the random source.
 */
#include "game/AI/AIStateContext.h"

#include "game/AI/AI.h"
#include "game/AI/AIBallInHandProvider.h"
#include "game/AI/AIBallThrower.h"
#include "game/AI/AIStateFactory.h"
#include "game/AI/IAIState.h"
#include "game/Area/BallPoint.h"
#include "game/Ball/Ball.h"
#include "game/Board/BoardScorePointsContainer.h"
#include "game/Board/ForceReferenceManager.h"

#include "engine/camera/CameraRegistry.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

namespace game {

namespace {

constexpr float MIN_DIRECTION_LENGTH = 1e-5f;
// Initial room, not a limit: a fifth state left in one frame still fits, at the cost of an
// allocation.
constexpr std::size_t RETIRED_STATES_RESERVED = 4;

}  // namespace

AIStateContext::AIStateContext() = default;
AIStateContext::~AIStateContext() = default;

void AIStateContext::Initialize(AI& ai, IAIState& initialState, BoardScorePointsContainer* container,
                                ForceReferenceManager* forceReferenceManager, engine::Animator* animator,
                                AIBallInHandProvider* ballInHandProvider, AIStateFactory& stateFactory,
                                int32_t laneIndex) {
    _ai = engine::Handle<AI>(&ai);
    _boardScorePointsContainer = engine::Handle<BoardScorePointsContainer>(container);
    _forceReferenceManager = engine::Handle<ForceReferenceManager>(forceReferenceManager);
    _animator = engine::Handle<engine::Animator>(animator);
    _ballInHandProvider = engine::Handle<AIBallInHandProvider>(ballInHandProvider);
    _stateFactory = &stateFactory;
    index = laneIndex;
    if (!container) {
        engine::Log::Error(
            fmt::format("Opponent on lane {0} has no scoring points to aim at: it throws straight ahead", index));
    }
    if (!forceReferenceManager) {
        engine::Log::Error(fmt::format("Opponent on lane {0} has no force reference points: it throws at {1}", index,
                                       ForceReferenceManager::FALLBACK_FORCE));
    }

    // The running throw routine refers to the old thrower.
    StopAllRoutines();
    const engine::CameraRegistry* cameras = GetWorld().GetSystem<engine::CameraRegistry>();
    _ballThrower = std::make_unique<AIBallThrower>(cameras ? cameras->GetMainCamera() : nullptr, animator,
                                                   GetWorld().GetScheduler());
    // The new thrower has been given no ball yet; a true left over from the old one would let a
    // throw start with nothing to release.
    HasBall = false;
    // Room for the states a frame may leave, made here so that a match frame does not allocate.
    _retiredStates.reserve(RETIRED_STATES_RESERVED);
    // Comes last because the state's Enter runs inside this call and may already use the
    // references, the thrower and the lane index.
    TransitionToState(initialState);
}

void AIStateContext::PreInitialize(engine::Animator* animator) {
    _animator = engine::Handle<engine::Animator>(animator);
}

void AIStateContext::TransitionToState(IAIState& state) { ChangeState(state, nullptr); }

void AIStateContext::TransitionToState(std::unique_ptr<IAIState> state) {
    if (!state) return;
    // Taken before the move, which leaves the pointer null; the object itself stays where it is,
    // so the reference remains good.
    IAIState& next = *state;
    ChangeState(next, std::move(state));
}

void AIStateContext::ChangeState(IAIState& next, std::unique_ptr<IAIState> owned) {
    if (_currentState) _currentState->Exit(*this);
    if (_ownedState) _retiredStates.push_back(std::move(_ownedState));
    _ownedState = std::move(owned);
    // Set before Enter, so a state that changes again from its own Enter is left properly. If A
    // goes to B and B's Enter asks for C, the calls are A.Exit, B.Enter, B.Exit, C.Enter, the last
    // two nested in B.Enter.
    _currentState = &next;
    next.Enter(*this);
}

void AIStateContext::Update() {
    if (_currentState) _currentState->Update(*this);
    // Clearing keeps the vector's capacity, so the room reserved at the set-up serves every later
    // frame.
    _retiredStates.clear();
}

void AIStateContext::SetBall(Ball* ball) {
    if (_ballThrower) _ballThrower->SetBall(ball);
    HasBall = ball != nullptr;
}

void AIStateContext::ThrowBallAtTarget() {
    if (!HasBall || !_ballThrower) return;

    const glm::vec3 origin = GetTransform().Position();
    // The default aim: from (0, 0, 0) facing +z it is (0, 0, 5), and the random offset below
    // shifts it as well.
    glm::vec3 target = origin + GetTransform().Forward() * FALLBACK_TARGET_DISTANCE;
    BoardScorePointsContainer* container = _boardScorePointsContainer.Get();
    // Without a point (logged by the container and at the set-up) the throw goes straight ahead.
    if (BallPoint* point = container ? container->GetLeagueBasedScorePoint() : nullptr) {
        target = point->GetTransform().Position();
    }

    // One draw serves both axes, so the target slides along a diagonal: 0.2 turns (1, 0, 5) into
    // (1.2, 0, 5.2).
    const float offset = _random->Range(-AIM_OFFSET, AIM_OFFSET);
    const glm::vec3 offsetTarget(target.x + offset, target.y, target.z + offset);
    glm::vec3 direction = offsetTarget - origin;
    const float length = glm::length(direction);
    // A target on top of the opponent would mean dividing by zero. The zero direction used instead
    // makes the thrower keep the ball's present heading.
    direction = length > MIN_DIRECTION_LENGTH ? direction / length : glm::vec3(0.0f);

    const ForceReferenceManager* forces = _forceReferenceManager.Get();
    // Asked for the shifted target, so the force belongs to the point really aimed at.
    const float force = forces ? forces->GetForceForTarget(offsetTarget) : ForceReferenceManager::FALLBACK_FORCE;

    StartRoutine(_ballThrower->TriggerAnimationAndThrowBall(force, direction), "AIBallThrower.Throw");
    if (AIBallInHandProvider* hand = _ballInHandProvider.Get()) {
        StartRoutine(hand->DisableBallInHand(), "BallInHandProvider.DisableBallInHand");
    }
    // Cleared when the throw starts, not when the ball leaves: the release comes THROW_DELAY
    // later, and another request in between must not start a second throw.
    HasBall = false;
}

void AIStateContext::SetAnimationTrigger(std::string_view trigger) {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(trigger);
}

int32_t AIStateContext::ThrowCount() const { return _ballThrower ? _ballThrower->throwCount : 0; }

int32_t AIStateContext::MaxThrowCount() const {
    // Read from the opponent on each call, so a changed limit counts at once; an opponent that is
    // gone gives 0.
    const AI* ai = _ai.Get();
    return ai ? ai->MaxThrowCount : 0;
}

float AIStateContext::DeltaTime() const { return GetWorld().GetTime().DeltaTime(); }

}  // namespace game
