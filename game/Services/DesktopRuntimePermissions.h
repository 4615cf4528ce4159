#pragma once

#include "game/Services/IRuntimePermissions.h"

namespace engine {
class Scheduler;
class Settings;
}  // namespace engine

namespace game {

// The desktop stand-in for the phone's permission prompt. The player's answer comes from the
// settings store, "NotificationPermissionAnswer": "granted" (the default), "denied" or
// "denied_dont_ask_again"; it arrives at the next frame. A grant is remembered as the system
// would, under "DesktopPermissionGranted.<permission>" (saved with the store's next save).
class DesktopRuntimePermissions final : public IRuntimePermissions {
public:
    static constexpr const char* ANSWER_SETTING = "NotificationPermissionAnswer";

    DesktopRuntimePermissions(engine::Settings& settings, engine::Scheduler& scheduler)
        : _settings(&settings), _scheduler(&scheduler) {}

    bool HasUserAuthorizedPermission(std::string_view permission) const override;
    // An answer other than the three above is logged as a warning and counts as "denied".
    void RequestUserPermission(std::string_view permission, PermissionCallbacks callbacks) override;

private:
    engine::Settings* _settings;
    engine::Scheduler* _scheduler;
};

}  // namespace game
