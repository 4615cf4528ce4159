#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class FlagImage;
class IEventAggregator;
class IQueryService;
struct FlagSO;

// The flag picker. Button i stands for flag picture i. When it starts it hooks every button:
// a press publishes UserFlagDataChangedEvent {i}, hides the picker's panel and shows the new
// flag; then it shows the current flag (UserFlagDataRequest) once. The panel is opened by a
// control of the scene; the picker only closes it. Main thread only.
class FlagChangeHandler final : public engine::Component {
public:
    FlagChangeHandler(engine::Handle<engine::GameObject> flagChangeArea, engine::Handle<FlagImage> flagImage,
                      std::vector<engine::Handle<engine::Button>> flagButtons);
    ~FlagChangeHandler() override;

    // flagSO must outlive the component.
    void Construct(IEventAggregator& eventAggregator, const FlagSO& flagSO, IQueryService& queryService);

    void Start() override;

    // Shows the picture of the player's flag.
    void SetCurrentFlag();
    void OnFlagPressed(int32_t flagIndex);

private:
    // One button's press, bound to its flag index.
    struct FlagPress {
        FlagChangeHandler* handler;
        int32_t flagIndex;
        void OnClick() { handler->OnFlagPressed(flagIndex); }
    };

    engine::Handle<engine::GameObject> _flagChangeArea;
    engine::Handle<FlagImage> _flagImage;
    std::vector<engine::Handle<engine::Button>> _flagButtons;
    IEventAggregator* _eventAggregator = nullptr;
    const FlagSO* _flagSO = nullptr;
    IQueryService* _queryService = nullptr;
    std::vector<std::unique_ptr<FlagPress>> _presses;  // stable addresses for the click handlers
    std::vector<engine::Subscription> _clicks;         // from Start to destruction
};

}  // namespace game
