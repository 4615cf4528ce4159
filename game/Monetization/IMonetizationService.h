#pragma once

#include "game/Monetization/AdShowContext.h"

#include "engine/tasks/Task.h"

namespace game {

// The advertising front, the game's only link to the advertising client.
//
// A rewarded request follows one contract: build a fresh AdShowContext with Context and Reward
// and call ShowRewardedAd. On false the request is over and pays nothing. On true, listen to
// RewardedAdReceivedRewardEvent, RewardedAdHiddenEvent and RewardedAdFailedToDisplayEvent: the
// first reward while listening is this request's (pay the caller's own reward once); hidden or
// display failed ends the wait. A reward while not waiting is not the caller's.
class IMonetizationService {
public:
    virtual ~IMonetizationService() = default;

    // Runs once, whatever its outcome, and always completes: a client that fails to start is
    // logged and rewarded advertisements stay unavailable.
    virtual engine::Task<void> InitializeAsync() = 0;
    // True: the advertisement was handed to the client. False, with the warning "Rewarded ad is
    // not ready": none is loaded, or an accepted one has not closed or failed yet.
    virtual bool ShowRewardedAd(AdShowContext context) = 0;
    // Interstitial advertisements are not displayed: false.
    virtual bool ShowInterstitialAd(AdShowContext context) = 0;
    // Banner advertisements are not displayed: nothing.
    virtual void ShowBannerAd(AdShowContext context) = 0;
    virtual void HideBannerAd(AdShowContext context) = 0;
};

}  // namespace game
