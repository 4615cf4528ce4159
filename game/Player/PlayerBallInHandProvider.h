#pragma once

#include "game/Player/BallInHandProvider.h"

#include "engine/core/Subscription.h"

namespace game::Inventory::Events {
struct InventoryChangedEventArgs;
}

namespace game {

// The player's hand ball: follows the equipped ball skin, updating the model as soon as the
// equipment changes. Subscribed from InitializeBallInHand until destroyed.
class PlayerBallInHandProvider final : public BallInHandProvider {
public:
    // Sets the hand and strike-effect objects of the player's character, then initialises.
    void Initialize(engine::Handle<engine::GameObject> ballInHandObject,
                    engine::Handle<engine::GameObject> strikeEffect);
    void InitializeBallInHand() override;

private:
    void OnInventoryChanged(const Inventory::Events::InventoryChangedEventArgs& args);

    engine::Subscription _inventoryChanged;  // from InitializeBallInHand on
};

}  // namespace game
