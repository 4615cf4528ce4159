#pragma once

#include "engine/scene/Component.h"

namespace game {

// The app-tracking authorisation check at start-up. It only exists on iOS; here it writes one
// information line saying so and does nothing else.
class ATTChecker final : public engine::Component {
public:
    static constexpr const char* SKIPPED_LINE =
        "App tracking transparency status check skipped: the platform is not iOS";

    void OnCreate() override { CheckTrackingStatus(); }
    void CheckTrackingStatus();
};

}  // namespace game
