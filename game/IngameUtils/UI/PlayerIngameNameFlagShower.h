#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <glm/vec3.hpp>

#include <array>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class FlagImage;
class GameFlow;
class IEventAggregator;
class IQueryService;
struct FlagSO;
struct PlayerNameUpdateArgs;

// The player's label in the match, like the opponents' lane labels: the player's flag and name,
// shown from each Gameplay entry (with the flag asked then) to its exit and hidden otherwise.
// The name follows PlayerNameUpdateEvent for the component's whole life, so an announcement made
// while the label is hidden still lands. The label follows the player's object on the screen of
// the main camera (a ScreenAnchor on the label). Main thread only.
class PlayerIngameNameFlagShower final : public engine::Component {
public:
    // Below the player's shoulders, in metres above its origin: the label stays off the lane.
    static constexpr glm::vec3 LABEL_WORLD_OFFSET{0.0f, 0.9f, 0.0f};

    PlayerIngameNameFlagShower(engine::Handle<engine::GameObject> label, engine::Handle<engine::Text> name,
                               engine::Handle<FlagImage> flag)
        : _label(label), _name(name), _flag(flag) {}

    // flagSO must outlive the component.
    void Construct(GameFlow& gameFlow, IEventAggregator& eventAggregator, IQueryService& queryService,
                   const FlagSO& flagSO);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsShown() const;

private:
    void OnPlayerNameUpdate(const PlayerNameUpdateArgs& args);
    void OnGameplayEnter();
    void OnGameplayExit();

    engine::Handle<engine::GameObject> _label;
    engine::Handle<engine::Text> _name;
    engine::Handle<FlagImage> _flag;
    GameFlow* _gameFlow = nullptr;
    IEventAggregator* _eventAggregator = nullptr;
    IQueryService* _queryService = nullptr;
    const FlagSO* _flagSO = nullptr;
    engine::Subscription _playerNameUpdate;              // for the component's whole life
    std::array<engine::Subscription, 2> _gameplayHooks;  // while enabled
};

}  // namespace game
