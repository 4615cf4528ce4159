/*
 * Pairs each advertising notification with an argument record and an event class derived from
 * BaseEvent over that record. The event classes add no members: their distinct types are what give
 * each notification its own instance and listener lists on the bus. Listeners receive the record
 * by const reference during Publish, so one that needs the identifier or the error later copies
 * it.
 */
#pragma once

#include "game/Event/BaseEvent.h"
#include "game/SharedTypes/AdInfo.h"

#include <string>

// Notifications of the advertising client, each carrying the unit identifier that the client
// reported. Only the rewarded format is displayed; the banner and interstitial events are
// registered like every other event and never published.
namespace game {

// The event class tells only the format and the outcome, so a listener concerned with one unit has
// to compare AdUnitId.
struct RewardedAdLoadedEventArgs {
    std::string AdUnitId;
};
class RewardedAdLoadedEvent final : public BaseEvent<RewardedAdLoadedEventArgs> {};

struct RewardedAdFailedToLoadEventArgs {
    std::string AdUnitId;
    AdErrorInfo ErrorInfo;
};
class RewardedAdFailedToLoadEvent final : public BaseEvent<RewardedAdFailedToLoadEventArgs> {};

struct RewardedAdDisplayedEventArgs {
    std::string AdUnitId;
};
class RewardedAdDisplayedEvent final : public BaseEvent<RewardedAdDisplayedEventArgs> {};

// The reward and the closing of the ad are separate events; a listener that depends on both
// subscribes to both, and nothing in these types fixes the order in which they arrive.
struct RewardedAdReceivedRewardEventArgs {
    std::string AdUnitId;
    AdRewardInfo Reward;  // as the client reported it; nobody reads it
};
class RewardedAdReceivedRewardEvent final : public BaseEvent<RewardedAdReceivedRewardEventArgs> {};

struct RewardedAdHiddenEventArgs {
    std::string AdUnitId;
};
class RewardedAdHiddenEvent final : public BaseEvent<RewardedAdHiddenEventArgs> {};

// A failure to display has its own type, so listeners of RewardedAdFailedToLoadEvent are not
// called for it.
struct RewardedAdFailedToDisplayEventArgs {
    std::string AdUnitId;
    AdErrorInfo ErrorInfo;
};
class RewardedAdFailedToDisplayEvent final : public BaseEvent<RewardedAdFailedToDisplayEventArgs> {};

struct BannerAdLoadedEventArgs {
    std::string AdUnitId;
};
class BannerAdLoadedEvent final : public BaseEvent<BannerAdLoadedEventArgs> {};

struct BannerAdFailedToLoadEventArgs {
    std::string AdUnitId;
    AdErrorInfo ErrorInfo;
};
class BannerAdFailedToLoadEvent final : public BaseEvent<BannerAdFailedToLoadEventArgs> {};

// The clicked, expanded and collapsed records hold the same single field but are unrelated types,
// so a handler taking one does not fit the Handler type of another.
struct BannerAdClickedEventArgs {
    std::string AdUnitId;
};
class BannerAdClickedEvent final : public BaseEvent<BannerAdClickedEventArgs> {};

struct BannerAdExpandedEventArgs {
    std::string AdUnitId;
};
class BannerAdExpandedEvent final : public BaseEvent<BannerAdExpandedEventArgs> {};

struct BannerAdCollapsedEventArgs {
    std::string AdUnitId;
};
class BannerAdCollapsedEvent final : public BaseEvent<BannerAdCollapsedEventArgs> {};

struct InterstitialAdLoadedEventArgs {
    std::string AdUnitId;
};
class InterstitialAdLoadedEvent final : public BaseEvent<InterstitialAdLoadedEventArgs> {};

struct InterstitialAdFailedToLoadEventArgs {
    std::string AdUnitId;
    AdErrorInfo ErrorInfo;
};
class InterstitialAdFailedToLoadEvent final : public BaseEvent<InterstitialAdFailedToLoadEventArgs> {};

struct InterstitialAdDisplayedEventArgs {
    std::string AdUnitId;
};
class InterstitialAdDisplayedEvent final : public BaseEvent<InterstitialAdDisplayedEventArgs> {};

struct InterstitialAdHiddenEventArgs {
    std::string AdUnitId;
};
class InterstitialAdHiddenEvent final : public BaseEvent<InterstitialAdHiddenEventArgs> {};

// As in the other failure records, AdUnitId comes before ErrorInfo; initialising a record by
// position depends on that order.
struct InterstitialAdFailedToDisplayEventArgs {
    std::string AdUnitId;
    AdErrorInfo ErrorInfo;
};
class InterstitialAdFailedToDisplayEvent final : public BaseEvent<InterstitialAdFailedToDisplayEventArgs> {};

}  // namespace game
