#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

#include <cstdint>
#include <memory>

namespace engine {
class GameObject;
class Input;
}  // namespace engine

namespace game {

class GameFlow;
class IEventAggregator;
class ISaveSystem;
struct TutorialData;

// The first-play hint. Until the tutorial is completed, every match shows the throw hint
// (tutorialObj) from its Gameplay entry until the first release of the primary pointer in a
// later frame of that Gameplay state, and every MainMenu entry hides the main menu's group (uiObjects). The first such
// release completes it: the hint hides, TutorialData is saved with completed true, and once the
// save has finished one FTUEEvent {1, "throw_ball", 1, "hand_tutorial"} goes out; the group
// shows again at the next MainMenu entry.
//
// At creation it loads TutorialData (a missing or unreadable file: not completed). Both objects
// are expected hidden until then: a completed tutorial hides the hint and shows the group at
// once, an open one hangs its two state callbacks, which stay for the component's whole life.
class TutorialManager final : public engine::Component {
public:
    TutorialManager(engine::Handle<engine::GameObject> tutorialObj, engine::Handle<engine::GameObject> uiObjects)
        : _tutorialObj(tutorialObj), _uiObjects(uiObjects) {}
    ~TutorialManager() override;

    // All must outlive the component.
    void Construct(GameFlow& gameFlow, ISaveSystem& saveSystem, IEventAggregator& eventAggregator);

    void OnCreate() override;
    void Update() override;

    // False until the record has loaded.
    bool IsCompleted() const;
    bool IsTutorialActive() const { return _isTutorialActive; }

private:
    engine::Task<void> StartTutorial();
    void SetUIObjectsStatus();
    void TriggerTutorial();
    engine::Task<void> EndTutorial();

    engine::Handle<engine::GameObject> _tutorialObj;
    engine::Handle<engine::GameObject> _uiObjects;
    GameFlow* _gameFlow = nullptr;
    ISaveSystem* _saveSystem = nullptr;
    IEventAggregator* _eventAggregator = nullptr;
    const engine::Input* _input = nullptr;
    std::shared_ptr<TutorialData> _tutorialData;  // null until loaded
    bool _isTutorialActive = false;               // the hint shows and waits for a release
    uint64_t _shownFrame = 0;                     // the frame the hint showed in; its release does not count
    engine::Subscription _onMainMenu;             // while not completed at the load, to destruction
    engine::Subscription _onGameplay;
};

}  // namespace game
