/*
 * Gathers the game's event classes into one compile-time list, which the registration code unpacks
 * to handle each class in turn. A new event class needs its header included here and its name
 * added to the list: a bus that works with a container resolves instances from it, so using a
 * class that was never registered throws at the first Subscribe or Publish. Each class belongs in
 * the list once, because every entry becomes a registration of its own.
 */
#pragma once

#include "game/Event/Board/AlternateBoardEvents.h"
#include "game/Event/InGame/AdEvents.h"
#include "game/Event/InGame/AnalyticsEvents.h"
#include "game/Event/InGame/CurrencyEvents.h"
#include "game/Event/InGame/LeagueEvents.h"
#include "game/Event/InGame/MatchEvents.h"
#include "game/Event/InGame/RewardEvents.h"
#include "game/Event/Inventory/InventoryEvents.h"
#include "game/Event/Inventory/ShopEvents.h"

namespace game {

// Carries a pack of types and no data. An empty value of it can be passed to a function template,
// which deduces TEvents from the argument's type and can then expand the pack.
template <class... TEvents>
struct EventClassList {};

// Every event class of the game, each registered once by BaseEventRegisterer.
using AllEventClasses = EventClassList<
    LevelStartEvent, AnySourceScoredEvent, TieBreakStartEvent, LevelEndInitEvent, LevelEndCompetitorDataEvent,
    PlayerInitializationCompleteEvent, AIInitializationCompleteEvent, NewWorldUnlockEvent,
    Board::Events::AlternateBoardShowroomStatusChangeEvent, Board::Events::AlternateBoardStatusChangeEvent,
    Board::Events::AlternateBoardTryBuyEvent, Board::Events::AlternateBoardBuySuccessEvent,
    Inventory::Events::AddItemEvent, Inventory::Events::RemoveItemEvent, Inventory::Events::EquipItemEvent,
    Inventory::Events::UnequipItemEvent, Inventory::Events::InventoryChangedEvent, CreateItemRewardProgressEvent,
    RewardProgressCompletedEvent, BallSkinBuySuccessEvent, CharacterSkinBuySuccessEvent, ShopOpenEvent,
    CurrencyAddedEvent, CurrencyRemovedEvent, CurrencyChangedEvent, RankUpdateEvent, LeagueTypeUpdateEvent,
    FlagUpdateEvent, UserFlagDataChangedEvent, PlayerNameUpdateEvent, FreeTicketRewardAvailabilityChangedEvent,
    FreeTicketRewardClaimedEvent, WatchAdForRewardEvent, AchievementUpdateEvent, BootstrapEvent, FTUEEvent,
    SessionStartEvent, SessionEndEvent, AnalyticsEvent, ButtonClickEvent, RewardedAdLoadedEvent,
    RewardedAdFailedToLoadEvent, RewardedAdDisplayedEvent, RewardedAdReceivedRewardEvent, RewardedAdHiddenEvent,
    RewardedAdFailedToDisplayEvent, BannerAdLoadedEvent, BannerAdFailedToLoadEvent, BannerAdClickedEvent,
    BannerAdExpandedEvent, BannerAdCollapsedEvent, InterstitialAdLoadedEvent, InterstitialAdFailedToLoadEvent,
    InterstitialAdDisplayedEvent, InterstitialAdHiddenEvent, InterstitialAdFailedToDisplayEvent>;

}  // namespace game
