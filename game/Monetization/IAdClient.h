#pragma once

#include "game/Monetization/AdImpressionInfo.h"
#include "game/SharedTypes/AdInfo.h"

#include "engine/core/HandlerList.h"

#include <string>

namespace game {

// The rewarded notifications of the advertising client, each with the unit identifier it reports.
struct AdClientNotifications {
    using ImpressionHandlers = engine::HandlerList<void(const std::string& adUnitId, const AdImpressionInfo& info)>;
    using ErrorHandlers = engine::HandlerList<void(const std::string& adUnitId, const AdErrorInfo& error)>;

    engine::HandlerList<void()> SdkInitialized;
    ImpressionHandlers RewardedAdLoaded;
    ErrorHandlers RewardedAdLoadFailed;
    ImpressionHandlers RewardedAdDisplayed;
    ImpressionHandlers RewardedAdHidden;
    engine::HandlerList<void(const std::string& adUnitId, const AdRewardInfo& reward, const AdImpressionInfo& info)>
        RewardedAdReceivedReward;
    engine::HandlerList<void(const std::string& adUnitId, const AdErrorInfo& error, const AdImpressionInfo& info)>
        RewardedAdDisplayFailed;
    ImpressionHandlers RewardedAdClicked;
    ImpressionHandlers RewardedAdRevenuePaid;
};

// The advertising mediation client. Every notification arrives on the main thread, after the call
// that caused it has returned: Start gives SdkInitialized; a load gives one "loaded" or "load
// failed"; a show gives "displayed" then "hidden", or "display failed", with "reward received",
// "clicked" and "revenue paid" in between, a reward always before the close of its advertisement.
class IAdClient {
public:
    virtual ~IAdClient() = default;

    virtual AdClientNotifications& Notifications() = 0;

    // Starts the client without a list of unit identifiers; may throw when it cannot start.
    virtual void Start() = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    // No placement and no custom data.
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;
};

}  // namespace game
