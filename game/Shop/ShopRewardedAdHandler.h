#pragma once

#include "engine/core/Subscription.h"

#include <optional>
#include <string>

namespace game {

class IEventAggregator;
class IMonetizationService;
class IQueryService;
class InventoryItemSO;
class RewardProgress;
struct RewardedAdFailedToDisplayEventArgs;
struct RewardedAdHiddenEventArgs;
struct RewardedAdReceivedRewardEventArgs;

// The shop's rewarded advertisements, one at a time, under the front's caller contract. An
// advertisement either grants its item at the reward (the random item) or counts one watched
// advertisement toward the item's unlock; the one that completes the count grants it. Every
// grant goes through GrantShopItem. The handler listens to the front's events only from an
// accepted request until that advertisement closes or fails to display, and acts on the first
// reward of it only.
class ShopRewardedAdHandler {
public:
    static constexpr const char* ITEM_CONTEXT = "shop_item";
    static constexpr const char* RANDOM_CONTEXT = "shop_random";

    ShopRewardedAdHandler(IEventAggregator& eventAggregator, IQueryService& queryService,
                          IMonetizationService& monetizationService);
    ShopRewardedAdHandler(const ShopRewardedAdHandler&) = delete;
    ShopRewardedAdHandler& operator=(const ShopRewardedAdHandler&) = delete;

    // Asks the front for an advertisement toward the item. Refused, with one log line and
    // nothing remembered, while an advertisement of the shop is under way (a second request
    // would listen and pay twice) and for an id the catalogue does not hold; refused when the
    // front has none ready (the front logs that). Answers whether the advertisement was shown.
    bool HandleRewardedAdForItem(const std::string& itemId, bool isInstantReward);

    // From an accepted request until its advertisement closes or fails to display.
    bool IsWaiting() const { return _hidden.IsActive(); }
    // The item whose reward is still to come; none once it was acted on.
    const std::optional<std::string>& PendingRewardItemId() const { return _pendingRewardItemId; }

private:
    void OnRewardedAdReceivedReward(const RewardedAdReceivedRewardEventArgs& args);
    void OnRewardedAdHidden(const RewardedAdHiddenEventArgs& args);
    void OnRewardedAdFailedToDisplay(const RewardedAdFailedToDisplayEventArgs& args);
    void GrantInstantReward(const InventoryItemSO& item);
    void HandleProgressiveReward(const InventoryItemSO& item);
    void HandleExistingProgress(const InventoryItemSO& item, const RewardProgress& progress);
    void InitializeNewRewardProgress(const InventoryItemSO& item);
    void UpdateRewardProgress(const std::string& itemId);
    void StopListening();

    IEventAggregator* _eventAggregator;
    IQueryService* _queryService;
    IMonetizationService* _monetizationService;
    std::optional<std::string> _pendingRewardItemId;
    bool _isInstantReward = false;
    engine::Subscription _reward;  // the three while an advertisement is under way
    engine::Subscription _hidden;
    engine::Subscription _failed;
};

}  // namespace game
