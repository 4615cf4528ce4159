/*
 * Keeps one ball model under the hand object and switches the hand and its strike effect on and
 * off. Creating a model replaces the previous one and records the effect that EnableBallInHand
 * later toggles; hiding is a coroutine that waits first. Construct must run before the skin lookup
 * or the delayed hide, which use the query service and the scheduler.
 */
#include "game/Player/BallInHandProvider.h"

#include "game/Inventory/BallSkinItemSO.h"
#include "game/Player/SkinObjects.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"

namespace game {

void BallInHandProvider::Construct(IEventAggregator& eventAggregator, IQueryService& queryService,
                                   engine::Scheduler& scheduler) {
    _eventAggregator = &eventAggregator;
    _queryService = &queryService;
    _scheduler = &scheduler;
}

void BallInHandProvider::CreateBallModelFromCurrentSkin() {
    // The cast of a null or different item gives null, so the current model stays. The effect
    // already set is passed back in, so changing the skin keeps it.
    if (const auto* skin = dynamic_cast<const BallSkinItemSO*>(QueryEquippedItem(*_queryService, ItemType::BallSkin)))
        CreateBallModelInHand(skin->BallTemplate(), strikeEffectObject);
}

void BallInHandProvider::CreateBallModelInHand(const engine::Prefab& model,
                                               engine::Handle<engine::GameObject> strikeEffect) {
    engine::GameObject* hand = ballInHand.Get();
    if (!hand) {
        engine::Log::Warning("BallInHandProvider: no ball-in-hand object to hold the model");
        return;
    }
    if (engine::GameObject* previous = _ballModel.Get()) GetWorld().Destroy(*previous);

    engine::Transform& handTransform = hand->GetTransform();
    engine::GameObject& created = hand->GetScene()->Instantiate(model, handTransform.Position(),
                                                                handTransform.Rotation(), hand);
    engine::Transform& modelTransform = created.GetTransform();
    // The model was instantiated at the hand's world pose; these local values make it match the
    // hand exactly, whatever transform the template carries. The quaternion's first argument is w,
    // so this is the identity rotation.
    modelTransform.SetLocalPosition(glm::vec3(0.0f));
    modelTransform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    modelTransform.SetLocalScale(glm::vec3(1.0f));
    _ballModel = created.GetHandle();
    strikeEffectObject = strikeEffect;
}

void BallInHandProvider::EnableBallInHand(bool strike) {
    if (engine::GameObject* hand = ballInHand.Get()) hand->SetActive(true);
    // The effect is also switched off when strike is false, so one left on by an earlier strike
    // does not stay.
    if (engine::GameObject* effect = strikeEffectObject.Get()) effect->SetActive(strike);
}

engine::Task<void> BallInHandProvider::DisableBallInHand() {
    engine::Scheduler& scheduler = *_scheduler;
    // The routine may be owned by another component and outlive this one: after the wait only
    // the handle is read.
    const engine::Handle<engine::GameObject> hand = ballInHand;
    co_await scheduler.Delay(HIDE_DELAY);
    if (engine::GameObject* object = hand.Get()) object->SetActive(false);
}

}  // namespace game
