/*
 * Carries one rewarded advertisement from request to close and turns its reward into a grant or a
 * step of progress. HandleRewardedAdForItem remembers the item and, once the advertisement is
 * accepted, subscribes to the reward, hidden and failure events. The reward handler takes the
 * pending id and either grants at once or goes through the progress methods, which report to the
 * inventory by events. Closing or failing ends in StopListening, which makes room for the next
 * request.
 */
#include "game/Shop/ShopRewardedAdHandler.h"

#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/AdEvents.h"
#include "game/Event/Inventory/ShopEvents.h"
#include "game/Inventory/InventoryItemSO.h"
#include "game/Inventory/RewardProgress.h"
#include "game/Monetization/IMonetizationService.h"
#include "game/Query/IQueryService.h"
#include "game/Query/Inventory/InventoryQueries.h"
#include "game/Shop/ShopItemGrant.h"

#include "engine/platform/Log.h"

#include <fmt/format.h>

#include <utility>

namespace game {

using Inventory::Queries::GetItemRequest;
using Inventory::Queries::GetItemResponse;

namespace {

// Returns null for an id that is not found, which both callers check.
const InventoryItemSO* FindItem(IQueryService& queryService, const std::string& id) {
    const auto answer = queryService.Query<GetItemResponse>(GetItemRequest{.ItemId = id});
    return answer.ItemFound ? answer.Item : nullptr;
}

const char* RewardName(ItemType type) { return type == ItemType::CharacterSkin ? "CharacterSkin" : "BallSkin"; }

}  // namespace

ShopRewardedAdHandler::ShopRewardedAdHandler(IEventAggregator& eventAggregator, IQueryService& queryService,
                                             IMonetizationService& monetizationService)
    : _eventAggregator(&eventAggregator), _queryService(&queryService), _monetizationService(&monetizationService) {}

bool ShopRewardedAdHandler::HandleRewardedAdForItem(const std::string& itemId, bool isInstantReward) {
    if (IsWaiting()) {
        engine::Log::Warning(fmt::format("Shop advertisement already under way; {} must wait", itemId));
        return false;
    }
    // Looked up before anything is stored, so an unknown id leaves no state behind.
    const InventoryItemSO* item = FindItem(*_queryService, itemId);
    if (!item) {
        engine::Log::Warning(fmt::format("No advertisement for {}: not in the catalogue", itemId));
        return false;
    }
    // Item and mode are in place before the advertisement is requested; a refusal takes the item
    // back below.
    _pendingRewardItemId = itemId;
    _isInstantReward = isInstantReward;
    const bool shown = _monetizationService->ShowRewardedAd(
        {.Context = isInstantReward ? RANDOM_CONTEXT : ITEM_CONTEXT, .Reward = RewardName(item->ItemType())});
    if (!shown) {
        _pendingRewardItemId.reset();
        return false;
    }
    // Subscribed only once the advertisement is accepted. IsWaiting looks at _hidden, so a refused
    // request leaves the handler free.
    _reward = _eventAggregator
                  ->Subscribe<RewardedAdReceivedRewardEvent, &ShopRewardedAdHandler::OnRewardedAdReceivedReward>(*this);
    _hidden = _eventAggregator->Subscribe<RewardedAdHiddenEvent, &ShopRewardedAdHandler::OnRewardedAdHidden>(*this);
    _failed = _eventAggregator
                  ->Subscribe<RewardedAdFailedToDisplayEvent, &ShopRewardedAdHandler::OnRewardedAdFailedToDisplay>(
                      *this);
    return true;
}

void ShopRewardedAdHandler::OnRewardedAdReceivedReward(const RewardedAdReceivedRewardEventArgs&) {
    // A second reward from the same advertisement ends here, since the first one has emptied the
    // id.
    if (!_pendingRewardItemId) return;
    // Forgotten first: the grant's own events must not find it pending.
    const std::string id = *std::exchange(_pendingRewardItemId, std::nullopt);
    // Only the id was kept while the advertisement ran, so the item is looked up afresh and may be
    // gone by now.
    const InventoryItemSO* item = FindItem(*_queryService, id);
    if (!item) return;
    if (_isInstantReward)
        GrantInstantReward(*item);
    else
        HandleProgressiveReward(*item);
}

void ShopRewardedAdHandler::GrantInstantReward(const InventoryItemSO& item) {
    GrantShopItem(*_eventAggregator, *_queryService, item);
}

// Advances the item's existing count, or has a count created if the inventory reports none.
void ShopRewardedAdHandler::HandleProgressiveReward(const InventoryItemSO& item) {
    const auto answer = _queryService->Query<GetRewardProgressResponse>(GetRewardProgressRequest{item.ItemId()});
    if (answer.HasProgress && answer.Progress)
        HandleExistingProgress(item, *answer.Progress);
    else
        InitializeNewRewardProgress(item);
}

// With 3 required, a count of 1 makes 2 and is only reported; a count of 2 makes 3, so the item is
// granted before the report.
void ShopRewardedAdHandler::HandleExistingProgress(const InventoryItemSO& item, const RewardProgress& progress) {
    // The inventory counts the advertisement on the completion below and, on the last one,
    // finds the item owned already.
    if (progress.CurrentCount + 1 >= progress.RequiredCount) GrantShopItem(*_eventAggregator, *_queryService, item);
    UpdateRewardProgress(item.ItemId());
}

// Passes on the required count from the item; no completion event is published on this path.
void ShopRewardedAdHandler::InitializeNewRewardProgress(const InventoryItemSO& item) {
    _eventAggregator->Publish<CreateItemRewardProgressEvent>(
        {.ItemId = item.ItemId(), .RequiredCount = item.RequiredRewardCount()});
}

void ShopRewardedAdHandler::UpdateRewardProgress(const std::string& itemId) {
    _eventAggregator->Publish<RewardProgressCompletedEvent>({.ItemId = itemId, .CompletedCount = 1});
}

void ShopRewardedAdHandler::OnRewardedAdHidden(const RewardedAdHiddenEventArgs&) { StopListening(); }

void ShopRewardedAdHandler::OnRewardedAdFailedToDisplay(const RewardedAdFailedToDisplayEventArgs&) { StopListening(); }

// Also clears the pending id, so an advertisement closed without a reward leaves no claim to the
// item.
void ShopRewardedAdHandler::StopListening() {
    _reward.Reset();
    _hidden.Reset();
    _failed.Reset();
    _pendingRewardItemId.reset();
}

}  // namespace game
