#pragma once

#include "game/Monetization/IMonetizationService.h"

#include <vector>

namespace game::test {

// An advertising front the test drives: it accepts a request while `ready`, records what was
// asked, and the test raises the outcome on the bus.
class FakeFront final : public IMonetizationService {
public:
    engine::Task<void> InitializeAsync() override { co_return; }
    bool ShowRewardedAd(AdShowContext context) override {
        asked.push_back(context);
        return ready;
    }
    bool ShowInterstitialAd(AdShowContext) override { return false; }
    void ShowBannerAd(AdShowContext) override {}
    void HideBannerAd(AdShowContext) override {}

    bool ready = true;
    std::vector<AdShowContext> asked;
};

}  // namespace game::test
