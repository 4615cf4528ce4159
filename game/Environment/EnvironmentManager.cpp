/*
 * Keeps one scenery object in step with the index held in the shared EnvironmentsSO. A new world
 * only raises the index; the next MainMenu entry runs LoadEnvironment, which brings the index back
 * into range and has the creator replace the object if needed. Construct must run before OnEnable,
 * which dereferences both pointers it stores.
 */
#include "game/Environment/EnvironmentManager.h"

#include "game/Environment/EnvironmentCreator.h"
#include "game/Environment/EnvironmentsSO.h"
#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/MatchEvents.h"
#include "game/FSM/GameFlow.h"
#include "game/FSM/StateHooks.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

#include <limits>

namespace game {

// A null asset is replaced by an empty one, so the other methods use _environments without a
// check. The creator shares that same asset and is initialised last, from members declared before
// it.
EnvironmentManager::EnvironmentManager(std::shared_ptr<EnvironmentsSO> environments,
                                       engine::Handle<engine::GameObject> environmentParent)
    : _environments(environments ? std::move(environments) : std::make_shared<EnvironmentsSO>()),
      _environmentParent(environmentParent),
      _environmentCreator(std::make_unique<EnvironmentCreator>(_environments, _environmentParent, *this)) {}

// Defined here because deleting through the unique_ptr needs the complete EnvironmentCreator type,
// which the header only declares.
EnvironmentManager::~EnvironmentManager() = default;

void EnvironmentManager::Construct(GameFlow& gameFlow, IEventAggregator& eventAggregator) {
    _gameFlow = &gameFlow;
    _eventAggregator = &eventAggregator;
}

void EnvironmentManager::OnCreate() {
    if (_environments->data.empty()) engine::Log::Error("EnvironmentsSO holds no sceneries: no scenery can be built");
}

void EnvironmentManager::OnEnable() {
    _whileEnabled.push_back(StateHooks::OnEnter(*_gameFlow, GameStateType::MainMenu,
                                                StateCallback::Bind<&EnvironmentManager::LoadEnvironment>(*this)));
    _whileEnabled.push_back(
        _eventAggregator->Subscribe<NewWorldUnlockEvent, &EnvironmentManager::OnNewWorldUnlock>(*this));
}

// Destroying the subscriptions takes both handlers off, so a later OnEnable does not add them
// twice.
void EnvironmentManager::OnDisable() { _whileEnabled.clear(); }

int32_t EnvironmentManager::GetCurrentEnvironmentIndex() const { return _environments->currentEnvironmentIndex; }

void EnvironmentManager::SetEnvironmentIndex(int32_t index) { _environments->currentEnvironmentIndex = index; }

void EnvironmentManager::LoadEnvironment() {
    if (_environments->data.empty()) {
        engine::Log::Error("No scenery can be built: the scenery list is empty");
        return;
    }
    // A negative index (set from outside) would stand outside the list as well.
    int32_t& index = _environments->currentEnvironmentIndex;
    // With 3 sceneries, index 3 becomes 0. The reference writes this back to the asset, so the
    // next new world counts on from 0 to 1.
    if (index < 0 || static_cast<size_t>(index) >= _environments->data.size()) index = 0;
    // The handle is tested as well, so a scenery that no longer exists is rebuilt even under an
    // unchanged index.
    if (_currentEnvironment && _currentEnvironmentEntry == index) return;

    _environmentCreator->DestroyEnvironment(_currentEnvironment.Get());
    _currentEnvironment = engine::Handle<engine::GameObject>(_environmentCreator->Create());
    // After a failed build the handle is empty and the entry is -1, so the next MainMenu entry
    // tries again.
    _currentEnvironmentEntry = _currentEnvironment ? index : -1;
    if (_currentEnvironment) engine::Log::Info(fmt::format("Scenery {0} put up", _currentEnvironment->Name()));
}

void EnvironmentManager::OnNewWorldUnlock(const NewWorldArgs&) {
    int32_t& index = _environments->currentEnvironmentIndex;
    // Stops at the largest int32_t, since signed overflow is undefined; wrapping is left to
    // LoadEnvironment.
    if (index < std::numeric_limits<int32_t>::max()) ++index;
}

}  // namespace game
