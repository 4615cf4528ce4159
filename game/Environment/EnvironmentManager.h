#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class EnvironmentCreator;
class GameFlow;
class IEventAggregator;
struct EnvironmentsSO;
struct NewWorldArgs;

// Puts up the scenery of the current world at every MainMenu entry and moves on to the next
// scenery when a new world opens (NewWorldUnlockEvent): the change shows at the next MainMenu
// entry, and past the last scenery the first comes again. The world index is the asset's and
// lives in memory only, so after a launch the scenery is the start value's, whatever board the
// player stands on. One scenery object at a time, rebuilt only when the index changed.
class EnvironmentManager final : public engine::Component {
public:
    // environments is never null: the live asset, whose index this component moves.
    EnvironmentManager(std::shared_ptr<EnvironmentsSO> environments,
                       engine::Handle<engine::GameObject> environmentParent);
    ~EnvironmentManager() override;

    // Both must outlive the component.
    void Construct(GameFlow& gameFlow, IEventAggregator& eventAggregator);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // The asset's index of the current world's scenery. Nothing in the game's flow sets it.
    int32_t GetCurrentEnvironmentIndex() const;
    void SetEnvironmentIndex(int32_t index);

    // The scenery built last, or null.
    engine::GameObject* CurrentEnvironment() const { return _currentEnvironment.Get(); }

    // MainMenu entry: wraps the index, keeps the scenery when it was built from that entry, else
    // replaces it.
    void LoadEnvironment();
    void OnNewWorldUnlock(const NewWorldArgs& args);

private:
    GameFlow* _gameFlow = nullptr;
    IEventAggregator* _eventAggregator = nullptr;
    std::vector<engine::Subscription> _whileEnabled;  // the MainMenu hook and the new-world event

    std::shared_ptr<EnvironmentsSO> _environments;
    engine::Handle<engine::GameObject> _environmentParent;
    std::unique_ptr<EnvironmentCreator> _environmentCreator;
    engine::Handle<engine::GameObject> _currentEnvironment;
    int32_t _currentEnvironmentEntry = -1;  // the entry _currentEnvironment was built from
};

}  // namespace game
