/*
 * Fills one shop cell from an item and a status and reports clicks on it. Configure stores the
 * item and the callback, writes the icon and the badges, sets the overlays through HandleStatus
 * and subscribes to the button; UpdateProgress later rewrites the progress text alone. The scene
 * parts are reached through handles that are checked first, so a part that is gone is skipped.
 */
#include "game/Shop/UI/ShopItemUI.h"

#include "game/Inventory/InventoryItemSO.h"
#include "game/Inventory/UI/ItemIconView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace game {
namespace {

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

void SetText(const engine::Handle<engine::Text>& text, std::string value) {
    if (engine::Text* target = text.Get()) target->SetText(std::move(value));
}

}  // namespace

void ShopItemUI::Configure(const InventoryItemSO& item, Status status, SelectedCallback onItemSelected) {
    // Kept as a pointer, so the item must outlive the cell or its next Configure.
    _itemData = &item;
    _onItemSelected = onItemSelected;
    if (ItemIconView* icon = _parts.itemIcon.Get()) icon->SetIcon(item.Icon());
    switch (item.PurchaseType()) {
        case PurchaseType::RewardedAd:
            SetActive(_parts.lockedReward, true);
            SetActive(_parts.lockedCurrency, false);
            SetText(_parts.progressText, "0/0");
            break;
        case PurchaseType::Currency:
            SetText(_parts.priceText, fmt::format("{}", item.Cost().Cost));
            SetActive(_parts.lockedReward, false);
            SetActive(_parts.lockedCurrency, true);
            break;
    }
    HandleStatus(status);
    // Configure may run again on the same cell: the old listener goes first, so that it is dropped
    // even when the button is gone.
    _click.Reset();
    if (engine::Button* button = _parts.itemButton.Get())
        _click = button->OnClick().Subscribe(engine::Delegate<void()>::Bind<&ShopItemUI::OnClick>(*this));
}

void ShopItemUI::UpdateProgress(int32_t current, int32_t required) {
    if (!_itemData || _itemData->PurchaseType() != PurchaseType::RewardedAd) return;
    SetText(_parts.progressText, fmt::format("{0}/{1}", current, required));
}

void ShopItemUI::HandleStatus(Status status) {
    _status = status;
    SetActive(_parts.lockedOverlay, status == Status::Locked);
    SetActive(_parts.selectedOverlay, status == Status::Selected);
    SetActive(_parts.unselectedOverlay, status == Status::UnSelected);
}

void ShopItemUI::OnClick() {
    if (_itemData && _onItemSelected) _onItemSelected(*_itemData);
}

}  // namespace game
