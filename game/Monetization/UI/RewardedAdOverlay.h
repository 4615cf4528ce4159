#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Scene;
class Text;
}  // namespace engine

namespace game {

class SimulatedAdNetwork;

// The simulated network's full-screen advertisement: a title, a countdown of real time, a skip
// button until the countdown ends and a close button after it. It shows while the network
// shows an advertisement and passes the buttons' presses to it. Without a simulated network it
// never shows.
class RewardedAdOverlay final : public engine::Component {
public:
    // The objects' names, for the autoplayer and for tests.
    static constexpr const char* PANEL = "AdOverlay";
    static constexpr const char* SKIP_BUTTON = "AdSkipButton";
    static constexpr const char* CLOSE_BUTTON = "AdCloseButton";
    static constexpr const char* LEARN_MORE_BUTTON = "AdLearnMoreButton";
    static constexpr const char* COUNTDOWN = "AdCountdown";

    struct Parts {
        engine::Handle<engine::GameObject> panel;
        engine::Handle<engine::Text> countdown;
        engine::Handle<engine::GameObject> skipButton;
        engine::Handle<engine::GameObject> closeButton;
        engine::Handle<engine::GameObject> learnMoreButton;
    };

    explicit RewardedAdOverlay(Parts parts) : _parts(parts) {}

    void Construct(SimulatedAdNetwork* network) { _network = network; }

    void OnCreate() override;
    void Update() override;

private:
    void OnSkip();
    void OnClose();
    void OnLearnMore();
    void Refresh();

    Parts _parts;
    SimulatedAdNetwork* _network = nullptr;
    engine::Subscription _skip;
    engine::Subscription _close;
    engine::Subscription _learnMore;
};

// Builds the overlay on a canvas of its own above every other, into a scene that is not live
// yet (its scope resolves the simulated network when there is one).
RewardedAdOverlay& BuildRewardedAdOverlay(engine::Scene& scene);

}  // namespace game
