#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class AI;
class AIInitializer;
class GameFlow;
class IQueryService;

// One lane's label: the opponent's name and its flag (an image tinted by the flag's colour).
// Both are widgets of a canvas that fills the screen.
struct AIIngameNameFlagShowerData {
    engine::Handle<engine::Text> name;
    engine::Handle<engine::Image> flag;
};

// The opponents' lane labels: filled when the opponents are set up, shown at Gameplay entry
// (not on a bonus board), hidden at Gameplay exit and at creation. While shown, each label
// follows its opponent on the screen of the main camera (when there is one).
class AIIngameNameFlagShower final : public engine::Component {
public:
    // Above the opponent's origin, in metres, where its name sits.
    static constexpr glm::vec3 LABEL_WORLD_OFFSET{0.0f, 2.3f, 0.0f};
    // The flag relative to the name, in logical screen pixels.
    static constexpr glm::vec2 FLAG_SCREEN_OFFSET{0.0f, 70.0f};

    // One entry per lane, by lane index.
    AIIngameNameFlagShower(engine::Handle<AIInitializer> aiInitializer,
                           std::vector<AIIngameNameFlagShowerData> aiIngameNameFlagShowerData);

    // The services must outlive the component.
    void Construct(GameFlow& gameFlow, IQueryService& queryService);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsShown() const { return _isShown; }

private:
    void OnAIsInitialized(const std::vector<AI*>& ais);
    void OnGameplayEnter();
    void OnGameplayExit();
    void SetLabelsActive(bool active);

    engine::Handle<AIInitializer> _aiInitializer;
    std::vector<AIIngameNameFlagShowerData> _aiIngameNameFlagShowerData;
    GameFlow* _gameFlow = nullptr;
    IQueryService* _queryService = nullptr;
    std::vector<engine::Subscription> _whileEnabled;  // the set-up announcement and the Gameplay hooks
    bool _isShown = false;
};

}  // namespace game
