#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class IEventAggregator;
class IQueryService;
class Player;
struct PlayerPayload;

// The panel after a bonus board: the tickets collected, which are the player's total score.
// Shown and hidden by the level end's steps. Learns the player while enabled (without an event
// bus it learns nothing and shows 0).
class BonusEndUIManager final : public engine::Component {
public:
    BonusEndUIManager(engine::Handle<engine::GameObject> bonusEndUI,
                      engine::Handle<engine::Text> collectedTicketAmountText)
        : _bonusEndUI(bonusEndUI), _collectedTicketAmountText(collectedTicketAmountText) {}

    void Construct(IEventAggregator* eventAggregator, IQueryService& queryService);

    void OnEnable() override;
    void OnDisable() override;

    void OnPlayerInit(const PlayerPayload& payload);
    void ShowBonusEndUI();
    void HideBonusEndUI();

private:
    engine::Handle<engine::GameObject> _bonusEndUI;
    engine::Handle<engine::Text> _collectedTicketAmountText;
    IEventAggregator* _eventAggregator = nullptr;  // null: the player stays unknown
    IQueryService* _queryService = nullptr;
    engine::Handle<Player> _player;
    engine::Subscription _playerInit;  // while enabled
};

}  // namespace game
