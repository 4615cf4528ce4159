#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace game {

class IEventAggregator;
class IQueryService;
struct BonusBoardStatusRequest;
struct BonusBoardStatusResponse;
struct LevelEndInitArgs;

// The world rule: a win that brings the board index to a multiple of 5 opens a new world
// (NewWorldUnlockEvent) whose first match is played on a bonus board. Holds the bonus-board
// status in memory only (false after every launch) and answers BonusBoardStatusRequest with it
// while enabled.
//
// Its LevelEndInitEvent handler is a late listener, so every other handler of that event, and
// of the events they publish, reads the status of the level just played.
class NewWorldBroadcaster final : public engine::Component {
public:
    static constexpr int WORLD_SIZE = 5;  // boards per world

    // Both must outlive the component.
    void Construct(IEventAggregator& eventAggregator, IQueryService& queryService);

    void OnEnable() override;
    void OnDisable() override;

    void OnLevelEnd(const LevelEndInitArgs& args);
    BonusBoardStatusResponse OnBonusBoardStatusRequest(const BonusBoardStatusRequest& request);

    bool BonusBoardStatus() const { return _bonusBoardStatus; }

private:
    IEventAggregator* _eventAggregator = nullptr;
    IQueryService* _queryService = nullptr;
    engine::Subscription _levelEnd;  // the late LevelEndInitEvent listener, while enabled
    bool _bonusBoardStatus = false;  // the last level end opened a new world
};

}  // namespace game
