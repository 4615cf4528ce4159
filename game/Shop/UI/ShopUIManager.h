#pragma once

#include "game/SharedTypes/ItemType.h"

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class Random;
}

namespace game::Inventory::Events {
struct InventoryChangedEventArgs;
}

namespace game {

class IEventAggregator;
class IMonetizationService;
class IQueryService;
class InventoryItemSO;
class ShopItemUI;
class ShopRewardedAdHandler;
class ShopTabPage;
struct RewardProgressCompletedEventArgs;
struct ShopOpenEventArgs;

// The shop's controller, registered in the shop scene's scope. At start it fills the ball tab
// and the character tab from the catalogue (the i-th item of a type in the i-th cell of its tab;
// surplus items get no cell), then refreshes both at every inventory change and completed
// advertisement, open or closed. ShopOpenEvent shows and hides the shop's panel.
//
// A click on a cell equips an owned item, buys a ticket-priced one or asks for one more
// advertisement toward an advertisement item. A purchase takes the tickets only after
// CanRemoveCurrencyRequest answered true and grants the item only once they were taken; a grant
// the inventory refuses gives them back.
class ShopUIManager final : public engine::Component {
public:
    struct Settings {
        engine::Handle<ShopTabPage> ballSkinsTabPage;
        engine::Handle<ShopTabPage> characterSkinsTabPage;
        engine::Handle<engine::GameObject> shopPanel;
    };

    explicit ShopUIManager(Settings settings);
    ~ShopUIManager() override;

    void Construct(IEventAggregator& eventAggregator, IQueryService& queryService,
                   IMonetizationService& monetizationService, engine::Random& random);

    void Start() override;

    // Publishes ShopOpenEvent {IsOpen false}.
    void CloseShop();
    // Refreshes both tabs.
    void RefreshInventory();
    // One advertisement for a random locked ticket-priced item of the type shown by one of the
    // cells, granted at its reward; none, with a log line, when there is no such item.
    void GetRandomItem(ItemType itemType, const std::vector<engine::Handle<ShopItemUI>>& shopItemUIs);
    // What a click on a cell does with its item.
    void OnItemSelected(const InventoryItemSO& item);

    // Null before start.
    ShopRewardedAdHandler* RewardedAdHandler() const { return _rewardedAdHandler.get(); }
    bool IsOpen() const;

private:
    void OnInventoryChanged(const Inventory::Events::InventoryChangedEventArgs& args);
    void OnShopOpen(const ShopOpenEventArgs& args);
    void OnRewardCompleted(const RewardProgressCompletedEventArgs& args);
    void RefreshItems(ItemType itemType, ShopTabPage& tabPage);
    void TryPurchaseAndEquipItem(const InventoryItemSO& item);
    void PurchaseWithCurrency(const InventoryItemSO& item);
    int32_t Balance(const InventoryItemSO& item) const;

    Settings _settings;
    IEventAggregator* _eventAggregator = nullptr;
    IQueryService* _queryService = nullptr;
    IMonetizationService* _monetizationService = nullptr;
    engine::Random* _random = nullptr;
    std::unique_ptr<ShopRewardedAdHandler> _rewardedAdHandler;  // from start on
    engine::Subscription _inventoryChanged;                     // from start on, for the whole run
    engine::Subscription _shopOpen;
    engine::Subscription _rewardCompleted;
};

}  // namespace game
