#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class InventoryItemSO;
class ItemIconView;

// One cell of a shop tab: the item's icon, its price (a ticket badge) or its advertisement
// progress (an advertisement badge), and one of three overlays for its state. A click runs the
// callback of the last Configure with the item shown. The badges follow the purchase type only,
// owned or not.
class ShopItemUI final : public engine::Component {
public:
    enum class Status {
        Selected = 0,    // owned and equipped
        UnSelected = 1,  // owned, not equipped
        Locked = 2,      // not owned
    };
    using SelectedCallback = engine::Delegate<void(const InventoryItemSO&)>;

    // The cell's objects in the scene.
    struct Parts {
        engine::Handle<ItemIconView> itemIcon;
        engine::Handle<engine::Button> itemButton;
        engine::Handle<engine::Text> priceText;
        engine::Handle<engine::GameObject> lockedReward;    // the advertisement badge
        engine::Handle<engine::GameObject> lockedCurrency;  // the ticket badge
        engine::Handle<engine::Text> progressText;
        engine::Handle<engine::GameObject> selectedOverlay;
        engine::Handle<engine::GameObject> lockedOverlay;
        engine::Handle<engine::GameObject> unselectedOverlay;
    };

    explicit ShopItemUI(Parts parts) : _parts(parts) {}

    // Shows the item in the given state; the progress text reads "0/0" until UpdateProgress.
    void Configure(const InventoryItemSO& item, Status status, SelectedCallback onItemSelected);
    // "current/required", for an advertisement item only.
    void UpdateProgress(int32_t current, int32_t required);

    // The item shown; null before the first Configure.
    const InventoryItemSO* ItemData() const { return _itemData; }
    Status CurrentStatus() const { return _status; }
    engine::Button* ItemButton() const { return _parts.itemButton.Get(); }

private:
    void HandleStatus(Status status);
    void OnClick();

    Parts _parts;
    const InventoryItemSO* _itemData = nullptr;
    SelectedCallback _onItemSelected;
    Status _status = Status::Locked;
    engine::Subscription _click;  // the one listener of the cell's button, from Configure on
};

}  // namespace game
