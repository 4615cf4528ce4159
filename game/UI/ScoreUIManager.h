#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class GameFlow;
class IEventAggregator;
class IQueryService;
class ScoreUIHorizontalGrid;
class ScoreUIVerticalGrid;
struct AIInitializationCompleteArgs;
struct PlayerPayload;
struct ScoreArgs;
struct TieBreakStartArgs;

// The score board of a match, a scene component of the user-interface scene registered in its
// scope. It assigns the rows (row 1 the player, row 0 the first opponent, row 2 the others) and
// hands each competitor its row's colour (the row shows the competitor's name); each result lights the next cell of its competitor's
// row and shows the sum of its recorded results; a tie-break unlights the last cell of each tied
// leader's row for the extra ball. At Gameplay entry it clears every row and shows the single row
// on a bonus board, the three-row board otherwise. The player's results also fill the single row.
//
// Listens while enabled; without an event bus it listens to no event.
class ScoreUIManager final : public engine::Component {
public:
    ScoreUIManager(engine::Handle<engine::GameObject> singlePlayerScoreUI,
                   engine::Handle<engine::GameObject> multiplePlayerScoreUI,
                   engine::Handle<ScoreUIVerticalGrid> scoreUIVerticalGrid,
                   engine::Handle<ScoreUIHorizontalGrid> singlePlayerScoreUIHorizontalGrid);

    void Construct(IEventAggregator* eventAggregator, IQueryService& queryService, GameFlow& gameFlow);

    void OnEnable() override;
    void OnDisable() override;

    void OnPlayerInitialized(const PlayerPayload& payload);
    void OnAIInitialized(const AIInitializationCompleteArgs& args);
    void OnScore(const ScoreArgs& args);
    void OnTieBreakStart(const TieBreakStartArgs& args);
    void OnGameplayEnter();

private:
    engine::Handle<engine::GameObject> _singlePlayerScoreUI;
    engine::Handle<engine::GameObject> _multiplePlayerScoreUI;
    engine::Handle<ScoreUIVerticalGrid> _scoreUIVerticalGrid;
    engine::Handle<ScoreUIHorizontalGrid> _singlePlayerScoreUIHorizontalGrid;
    IEventAggregator* _eventAggregator = nullptr;  // null: no event is listened to
    IQueryService* _queryService = nullptr;
    GameFlow* _gameFlow = nullptr;
    std::vector<engine::Subscription> _whileEnabled;  // the four events and the Gameplay entry
};

}  // namespace game
