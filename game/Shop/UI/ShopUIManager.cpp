/*
 * Fills the shop's cells from query answers and turns clicks into events; it holds no inventory or
 * balance of its own, so each decision starts with a query. Construct has to come before Start,
 * which makes the advertisement handler and the subscriptions that drive later refreshes.
 * RefreshItems binds each cell it fills to OnItemSelected, where a click goes on to equipping, a
 * ticket purchase or an advertisement.
 */
#include "game/Shop/UI/ShopUIManager.h"

#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/CurrencyEvents.h"
#include "game/Event/Inventory/InventoryEvents.h"
#include "game/Event/Inventory/ShopEvents.h"
#include "game/Inventory/InventoryItemSO.h"
#include "game/Inventory/RewardProgress.h"
#include "game/Query/IQueryService.h"
#include "game/Query/InGame/CurrencyQueries.h"
#include "game/Query/Inventory/InventoryQueries.h"
#include "game/Shop/ShopItemGrant.h"
#include "game/Shop/ShopRewardedAdHandler.h"
#include "game/Shop/UI/ShopItemUI.h"
#include "game/Shop/UI/ShopTabPage.h"

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

using Inventory::Events::EquipItemEvent;
using Inventory::Events::InventoryChangedEvent;
using Inventory::Events::InventoryChangedEventArgs;
using Inventory::Queries::GetAllItemsRequest;
using Inventory::Queries::GetAllItemsResponse;
using Inventory::Queries::HasItemRequest;
using Inventory::Queries::HasItemResponse;
using Inventory::Queries::ItemInfo;

ShopUIManager::ShopUIManager(Settings settings) : _settings(std::move(settings)) {}

// Defined here because the header only declares ShopRewardedAdHandler, and unique_ptr needs the
// complete type to delete it.
ShopUIManager::~ShopUIManager() = default;

// Must run before Start, which dereferences these pointers. The services are not owned, so they
// have to stay alive as long as this component uses them.
void ShopUIManager::Construct(IEventAggregator& eventAggregator, IQueryService& queryService,
                              IMonetizationService& monetizationService, engine::Random& random) {
    _eventAggregator = &eventAggregator;
    _queryService = &queryService;
    _monetizationService = &monetizationService;
    _random = &random;
}

void ShopUIManager::Start() {
    _rewardedAdHandler = std::make_unique<ShopRewardedAdHandler>(*_eventAggregator, *_queryService,
                                                                 *_monetizationService);
    _inventoryChanged = _eventAggregator->Subscribe<InventoryChangedEvent, &ShopUIManager::OnInventoryChanged>(*this);
    _shopOpen = _eventAggregator->Subscribe<ShopOpenEvent, &ShopUIManager::OnShopOpen>(*this);
    _rewardCompleted = _eventAggregator->Subscribe<RewardProgressCompletedEvent, &ShopUIManager::OnRewardCompleted>(
        *this);
    // The subscriptions only report later changes, so the present state is read once here.
    RefreshInventory();
}

void ShopUIManager::CloseShop() { _eventAggregator->Publish<ShopOpenEvent>({.IsOpen = false}); }

// The panel's own active flag is the only record of whether the shop is open; without a panel the
// answer is false.
bool ShopUIManager::IsOpen() const {
    const engine::GameObject* panel = _settings.shopPanel.Get();
    return panel && panel->ActiveSelf();
}

void ShopUIManager::RefreshInventory() {
    if (ShopTabPage* balls = _settings.ballSkinsTabPage.Get()) RefreshItems(ItemType::BallSkin, *balls);
    if (ShopTabPage* characters = _settings.characterSkinsTabPage.Get())
        RefreshItems(ItemType::CharacterSkin, *characters);
}

void ShopUIManager::OnInventoryChanged(const InventoryChangedEventArgs&) { RefreshInventory(); }

void ShopUIManager::OnRewardCompleted(const RewardProgressCompletedEventArgs&) { RefreshInventory(); }

void ShopUIManager::OnShopOpen(const ShopOpenEventArgs& args) {
    if (engine::GameObject* panel = _settings.shopPanel.Get()) panel->SetActive(args.IsOpen);
}

// Pairs items and cells by position and sets each cell's status, click callback and, for
// advertisement items, progress.
void ShopUIManager::RefreshItems(ItemType itemType, ShopTabPage& tabPage) {
    const auto answer = _queryService->Query<GetAllItemsResponse>(
        GetAllItemsRequest{.FilterType = itemType, .OnlyShowOwned = false});
    const auto& cells = tabPage.ItemUIs();
    // With 5 items and 8 cells, cells 0 to 4 are filled and the other 3 are not touched.
    const size_t count = std::min(answer.Items.size(), cells.size());
    for (size_t i = 0; i < count; ++i) {
        const ItemInfo& info = answer.Items[i];
        ShopItemUI* cell = cells[i].Get();
        // A skipped pair still uses up its index, so the items after it keep their own cells.
        if (!cell || !info.Item) continue;
        // Equipped is tested first, so an item that is both equipped and locked shows as selected.
        const ShopItemUI::Status status = info.IsEquipped ? ShopItemUI::Status::Selected
                                          : info.IsLocked ? ShopItemUI::Status::Locked
                                                          : ShopItemUI::Status::UnSelected;
        cell->Configure(*info.Item, status, ShopItemUI::SelectedCallback::Bind<&ShopUIManager::OnItemSelected>(*this));
        if (info.Item->PurchaseType() != PurchaseType::RewardedAd) continue;
        const std::string& id = info.Item->ItemId();
        auto progress = _queryService->Query<GetRewardProgressResponse>(GetRewardProgressRequest{id});
        if (!progress.HasProgress) {
            // Owned items too: every advertisement item of a refreshed tab has a record.
            _eventAggregator->Publish<CreateItemRewardProgressEvent>(
                {.ItemId = id, .RequiredCount = info.Item->RequiredRewardCount()});
            // The first answer was taken before the record was asked for, so the query is repeated
            // to show the new counts in this same refresh. If there is still no progress, the cell
            // stays as Configure left it.
            progress = _queryService->Query<GetRewardProgressResponse>(GetRewardProgressRequest{id});
        }
        if (progress.Progress) cell->UpdateProgress(progress.Progress->CurrentCount, progress.Progress->RequiredCount);
    }
}

// Ownership is asked at the click and not read from the cell, whose status is only as recent as
// the last refresh.
void ShopUIManager::OnItemSelected(const InventoryItemSO& item) {
    const bool owned = _queryService->Query<HasItemResponse>(HasItemRequest{.ItemId = item.ItemId()}).HasItem;
    if (!owned) {
        TryPurchaseAndEquipItem(item);
        return;
    }
    // The cell's look is not changed here; it follows when the next refresh reads the equipped
    // state.
    _eventAggregator->Publish<EquipItemEvent>({.ItemId = item.ItemId(), .ItemType = item.ItemType()});
    engine::Log::Info("Equipped item: " + item.DisplayName());
}

// Expects an item the player does not own; the caller has checked that.
void ShopUIManager::TryPurchaseAndEquipItem(const InventoryItemSO& item) {
    switch (item.PurchaseType()) {
        case PurchaseType::RewardedAd:
            _rewardedAdHandler->HandleRewardedAdForItem(item.ItemId(), false);
            break;
        case PurchaseType::Currency:
            PurchaseWithCurrency(item);
            break;
    }
}

// Takes the price, confirms it by the balance, then grants the item. Each failure returns before
// the next step, so a refused payment grants nothing and a refused grant is paid back.
void ShopUIManager::PurchaseWithCurrency(const InventoryItemSO& item) {
    const CostData& price = item.Cost();
    if (!_queryService->Query<CanRemoveCurrencyResponse>(CanRemoveCurrencyRequest{price}).CanRemove) {
        engine::Log::Info("Not enough currency to purchase this item!");
        return;
    }
    // Has to be read before the event below, as the comparison after it needs the old amount.
    const int32_t before = Balance(item);
    // The result is judged by the balance, not by the event, so the handler must have taken the
    // tickets by the time Publish returns. With 50 tickets and a price of 20, the balance must
    // then read exactly 30; a price of 0 passes with the balance unchanged.
    _eventAggregator->Publish<CurrencyRemovedEvent>({.Cost = price, .Success = false});
    // Only tickets actually taken buy the item.
    if (Balance(item) != before - price.Cost) {
        engine::Log::Error(fmt::format("Purchase of {} failed: the wallet did not take {} {}", item.ItemId(),
                                       price.Cost, price.CurrencyId()));
        return;
    }
    if (!GrantShopItem(*_eventAggregator, *_queryService, item)) {
        // The tickets are already gone at this point, so the same price is added back.
        _eventAggregator->Publish<CurrencyAddedEvent>({.Cost = price});
        engine::Log::Error(fmt::format("Purchase of {} failed: the inventory did not take it; {} {} given back",
                                       item.ItemId(), price.Cost, price.CurrencyId()));
        return;
    }
    // The currency may be null; the log line then has an empty name, and the purchase still
    // counts.
    const std::string currencyName = price.Currency ? price.Currency->Name : std::string();
    engine::Log::Info(
        fmt::format("Purchased and equipped item: {0} for {1} {2}", item.DisplayName(), price.Cost, currencyName));
}

int32_t ShopUIManager::Balance(const InventoryItemSO& item) const {
    return _queryService
        ->Query<GetCurrencyAmountResponse>(GetCurrencyAmountRequest{.CurrencyId = item.Cost().CurrencyId()})
        .Amount;
}

// Needs Start to have run, since the advertisement handler is made there.
void ShopUIManager::GetRandomItem(ItemType itemType, const std::vector<engine::Handle<ShopItemUI>>& shopItemUIs) {
    const auto answer = _queryService->Query<GetAllItemsResponse>(
        GetAllItemsRequest{.FilterType = itemType, .OnlyShowOwned = false});
    std::vector<const InventoryItemSO*> candidates;
    for (const ItemInfo& info : answer.Items) {
        if (!info.Item || !info.IsLocked || info.Item->PurchaseType() != PurchaseType::Currency) continue;
        // Compares item addresses, not ids, so a cell matches only if it was configured with the
        // very object the query returns.
        const bool shown = std::any_of(shopItemUIs.begin(), shopItemUIs.end(),
                                       [&](const auto& cell) { return cell && cell->ItemData() == info.Item; });
        if (shown) candidates.push_back(info.Item);
    }
    if (candidates.empty()) {
        engine::Log::Info("No locked items available to purchase with currency!");
        return;
    }
    // Relies on Range leaving out its upper bound: with 3 candidates the index must be 0, 1 or 2.
    // The check above rules out an empty range.
    const InventoryItemSO* chosen =
        candidates[static_cast<size_t>(_random->Range(0, static_cast<int>(candidates.size())))];
    // Passes true where a click on an advertisement item passes false. The chosen item is
    // ticket-priced, so RefreshItems has made no progress record for it.
    _rewardedAdHandler->HandleRewardedAdForItem(chosen->ItemId(), true);
}

}  // namespace game
