#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

#include <string>

namespace engine {
class Button;
class Scheduler;
class Text;
class Time;
}  // namespace engine

namespace game {

class IEventAggregator;
class IQueryService;
struct FreeTicketRewardAvailabilityChangedArgs;
struct FreeTicketRewardClaimedArgs;

// The main menu's free-ticket button and its label: "Ready" while the reward can be claimed,
// else the wait as "mm:ss". The button can be pressed exactly while the reward is available;
// a press publishes WatchAdForRewardEvent.
//
// BIND_DELAY_SECONDS of game time after it starts it binds the press, listens to the reward's
// availability changes and claims, and asks the reward's status; until then a press does
// nothing. Independently, once every UPDATE_INTERVAL of game time it counts its own copy of the
// wait down by a second and asks the status again only when that copy runs out (and at every
// announced change or claim). Game time stands still while an advertisement shows.
class FreeTicketRewardUIManager final : public engine::Component {
public:
    static constexpr double UPDATE_INTERVAL = 1.0;
    static constexpr double BIND_DELAY_SECONDS = 3.0;
    static constexpr const char* READY_TEXT = "Ready";

    FreeTicketRewardUIManager(engine::Handle<engine::Button> watchAdButton, engine::Handle<engine::Text> cooldownText)
        : _watchAdButton(watchAdButton), _cooldownText(cooldownText) {}

    // All must outlive the component.
    void Construct(IEventAggregator& eventAggregator, IQueryService& queryService, engine::Scheduler& scheduler,
                   const engine::Time& time);

    void Start() override;
    void Update() override;

    void OnWatchAdClicked();
    void UpdateUIState();
    // "mm:ss" of whole minutes and seconds, each at least two digits: 65 s reads "01:05".
    static std::string FormatCooldown(float seconds);

    // The press is bound: BIND_DELAY_SECONDS of game time have passed since the start.
    bool IsBound() const { return _click.IsActive(); }

private:
    engine::Task<void> BindAfterDelay();
    void UpdateCooldownText(float seconds);
    void OnAvailabilityChanged(const FreeTicketRewardAvailabilityChangedArgs& args);
    void OnClaimed(const FreeTicketRewardClaimedArgs& args);

    engine::Handle<engine::Button> _watchAdButton;
    engine::Handle<engine::Text> _cooldownText;
    IEventAggregator* _eventAggregator = nullptr;
    IQueryService* _queryService = nullptr;
    engine::Scheduler* _scheduler = nullptr;
    const engine::Time* _time = nullptr;
    double _nextUpdateTime = 0.0;     // game seconds of the next countdown tick
    float _remainingCooldown = 0.0f;  // the label's own copy of the wait, in seconds
    bool _isAvailable = false;
    engine::Subscription _click;  // from the bind to destruction
    engine::Subscription _availabilityChanged;
    engine::Subscription _claimed;
};

}  // namespace game
