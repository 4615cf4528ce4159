#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
struct Prefab;
class Scheduler;
template <class T>
class Task;
}  // namespace engine

namespace game {

class IEventAggregator;
class IQueryService;

// The ball model shown in a character's hand, with its strike effect.
class BallInHandProvider : public engine::Component {
public:
    void Construct(IEventAggregator& eventAggregator, IQueryService& queryService, engine::Scheduler& scheduler);

    virtual void InitializeBallInHand() {}
    // The equipped ball skin's model (nothing changes when none is equipped).
    void CreateBallModelFromCurrentSkin();
    // Replaces the model under ballInHand by a copy of model (local zero, no rotation, scale one).
    void CreateBallModelInHand(const engine::Prefab& model, engine::Handle<engine::GameObject> strikeEffect);
    void EnableBallInHand(bool strike);
    // Hides ballInHand 0.15 s (game time) later.
    engine::Task<void> DisableBallInHand();

    void SetBallInHand(engine::Handle<engine::GameObject> object) { ballInHand = object; }
    void SetStrikeEffectObject(engine::Handle<engine::GameObject> object) { strikeEffectObject = object; }
    engine::GameObject* BallInHand() const { return ballInHand.Get(); }
    engine::GameObject* BallModel() const { return _ballModel.Get(); }

    static constexpr float HIDE_DELAY = 0.15f;

protected:
    engine::Handle<engine::GameObject> strikeEffectObject;
    engine::Handle<engine::GameObject> ballInHand;
    engine::Handle<engine::GameObject> _ballModel;
    IEventAggregator* _eventAggregator = nullptr;
    IQueryService* _queryService = nullptr;
    engine::Scheduler* _scheduler = nullptr;
};

}  // namespace game
