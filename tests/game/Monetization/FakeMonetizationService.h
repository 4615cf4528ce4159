#pragma once

#include "game/Event/IEventAggregator.h"
#include "game/Monetization/IMonetizationService.h"

#include "engine/core/Subscription.h"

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

// Counts the events of one class and keeps the last one's arguments.
template <class TEvent>
class EventCounter {
public:
    explicit EventCounter(IEventAggregator& events)
        : _subscription(events.Subscribe<TEvent, &EventCounter::Count>(*this)) {}
    int count = 0;
    typename TEvent::Args last{};

private:
    void Count(const typename TEvent::Args& args) {
        ++count;
        last = args;
    }
    engine::Subscription _subscription;
};

}  // namespace game::test
