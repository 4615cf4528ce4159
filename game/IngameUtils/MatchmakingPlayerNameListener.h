#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Text;
}

namespace game {

class IEventAggregator;
struct PlayerNameUpdateArgs;

// Keeps the player's name label on the search screen up to date while enabled.
class MatchmakingPlayerNameListener final : public engine::Component {
public:
    explicit MatchmakingPlayerNameListener(engine::Handle<engine::Text> playerNameText)
        : _playerNameText(playerNameText) {}

    void Construct(IEventAggregator& eventAggregator) { _eventAggregator = &eventAggregator; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlayerNameUpdate(const PlayerNameUpdateArgs& args);

    engine::Handle<engine::Text> _playerNameText;
    IEventAggregator* _eventAggregator = nullptr;
    engine::Subscription _playerNameUpdate;  // while enabled
};

}  // namespace game
