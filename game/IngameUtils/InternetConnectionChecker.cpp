/*
 * Polls the platform's reachability, once from Start and then from Update, until the first
 * NotReachable result sets a flag that ends the polling. Construct has to run before Start, which
 * already reads the platform.
 */
#include "game/IngameUtils/InternetConnectionChecker.h"

#include "engine/platform/PlatformInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace game {

void InternetConnectionChecker::Construct(const engine::PlatformInfo& platform, const engine::Time& time) {
    _platform = &platform;
    _time = &time;
}

void InternetConnectionChecker::Start() { CheckConnection(); }

void InternetConnectionChecker::Update() {
    if (_hasLostConnectionOnce) return;
    _timer += _time->UnscaledDeltaTime();
    if (_timer < _checkInterval) return;
    // Time past the interval is dropped, not carried over: a timer that reaches 2.3 restarts at 0.
    _timer = 0.0f;
    CheckConnection();
}

void InternetConnectionChecker::CheckConnection() {
    if (_platform->Reachability() != engine::NetworkReachability::NotReachable) return;
    if (auto* panel = _noInternetConnectionPanel.Get()) panel->SetActive(true);
    _hasLostConnectionOnce = true;
}

}  // namespace game
