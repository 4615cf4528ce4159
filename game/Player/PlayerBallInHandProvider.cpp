/*
 * Makes the hand ball's model from the equipped ball skin at set-up and again at each equipment
 * change.
 */
#include "game/Player/PlayerBallInHandProvider.h"

#include "game/Event/IEventAggregator.h"
#include "game/Event/Inventory/InventoryEvents.h"

namespace game {

using Inventory::Events::InventoryChangedEvent;

void PlayerBallInHandProvider::Initialize(engine::Handle<engine::GameObject> ballInHandObject,
                                          engine::Handle<engine::GameObject> strikeEffect) {
    SetBallInHand(ballInHandObject);
    SetStrikeEffectObject(strikeEffect);
    InitializeBallInHand();
}

void PlayerBallInHandProvider::InitializeBallInHand() {
    // Set-up may run again: the model is rebuilt, but no second subscription is added.
    if (!_inventoryChanged.IsActive())
        _inventoryChanged =
            _eventAggregator->Subscribe<InventoryChangedEvent, &PlayerBallInHandProvider::OnInventoryChanged>(*this);
    CreateBallModelFromCurrentSkin();
}

void PlayerBallInHandProvider::OnInventoryChanged(const Inventory::Events::InventoryChangedEventArgs& args) {
    if (!args.EquipmentChanged) return;
    CreateBallModelFromCurrentSkin();
    // The argument selects the strike effect, not visibility: false shows the new model without
    // the effect.
    EnableBallInHand(false);
}

}  // namespace game
