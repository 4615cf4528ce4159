#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class PlatformInfo;
class Time;
}  // namespace engine

namespace game {

// Shows the no-internet notice the first time the network is found unreachable: when it starts,
// then every 2 s of unscaled time (so also while game time stands still). Once shown, the notice
// stays and nothing more is checked. Logs nothing.
class InternetConnectionChecker final : public engine::Component {
public:
    static constexpr float CHECK_INTERVAL_SECONDS = 2.0f;

    // The scene keeps the panel hidden until this shows it.
    explicit InternetConnectionChecker(engine::Handle<engine::GameObject> noInternetConnectionPanel)
        : _noInternetConnectionPanel(noInternetConnectionPanel) {}

    void Construct(const engine::PlatformInfo& platform, const engine::Time& time);
    void Start() override;
    void Update() override;

    bool HasLostConnectionOnce() const { return _hasLostConnectionOnce; }

private:
    void CheckConnection();

    const engine::PlatformInfo* _platform = nullptr;
    const engine::Time* _time = nullptr;
    engine::Handle<engine::GameObject> _noInternetConnectionPanel;
    bool _hasLostConnectionOnce = false;  // the notice is shown; checking has stopped
    float _checkInterval = CHECK_INTERVAL_SECONDS;
    float _timer = 0.0f;  // unscaled seconds since the last check
};

}  // namespace game
