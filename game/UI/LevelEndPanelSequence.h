#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class BonusEndUIManager;
class GameFlow;
class IEventAggregator;
class IQueryService;
class RankSystem;
struct LevelEndInitArgs;

// The plain level-end sequence until the level end's steps replace it: a frame after the level
// end (once the place, the tickets and the bonus status of the level are known) it shows the
// bonus panel after a bonus board; after a normal board it shows the place panel, enters the
// level's result into the league (RankSystem::UpdatePlayerRankin) and shows the ranking panel
// with its animation. Leaving the level end carries out a flagged promotion
// (RankSystem::CheckForLeagueUpgrade), after a result not yet entered.
class LevelEndPanelSequence final : public engine::Component {
public:
    struct Parts {
        engine::Handle<engine::GameObject> placePanel;
        engine::Handle<engine::GameObject> rankingPanel;
        engine::Handle<BonusEndUIManager> bonusEnd;
    };

    explicit LevelEndPanelSequence(Parts parts) : _parts(parts) {}

    void Construct(GameFlow& gameFlow, IEventAggregator& eventAggregator, IQueryService& queryService,
                   RankSystem& rankSystem);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnLevelEndInit(const LevelEndInitArgs& args);

private:
    void ShowPanels();
    void OnLevelEndExit();
    void SetPanelsActive(bool place, bool ranking);

    Parts _parts;
    GameFlow* _gameFlow = nullptr;
    IEventAggregator* _eventAggregator = nullptr;
    IQueryService* _queryService = nullptr;
    RankSystem* _rankSystem = nullptr;
    engine::Subscription _levelEndInit;  // while enabled
    engine::Subscription _levelEndExit;  // from creation on
    bool _pending = false;               // a level end whose panels are not shown yet
    bool _isWin = false;
    bool _isBonusBoard = false;
};

}  // namespace game
