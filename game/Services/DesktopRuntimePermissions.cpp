/*
 * Plays the player's part in a permission request: the configured answer selects one of the
 * callbacks, which is posted to the scheduler, and a grant also writes the key that the
 * authorization check reads.
 */
#include "game/Services/DesktopRuntimePermissions.h"

#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/tasks/Scheduler.h"

#include <fmt/format.h>

namespace game {

namespace {

std::string GrantKey(std::string_view permission) { return fmt::format("DesktopPermissionGranted.{}", permission); }

}  // namespace

bool DesktopRuntimePermissions::HasUserAuthorizedPermission(std::string_view permission) const {
    return _settings->GetInt(GrantKey(permission), 0) == 1;
}

void DesktopRuntimePermissions::RequestUserPermission(std::string_view permission, PermissionCallbacks callbacks) {
    const std::string answer = _settings->GetString(ANSWER_SETTING, "granted");
    // Starting from the denial lets an unknown answer, such as "yes", keep it after the warning.
    PermissionCallbacks::Callback outcome = callbacks.denied;
    if (answer == "granted") {
        _settings->SetInt(GrantKey(permission), 1);
        outcome = callbacks.granted;
    } else if (answer == "denied_dont_ask_again") {
        outcome = callbacks.deniedAndDontAskAgain;
    } else if (answer != "denied") {
        engine::Log::Warning(fmt::format("{} \"{}\" is not granted, denied or denied_dont_ask_again; answering denied",
                                         ANSWER_SETTING, answer));
    }
    if (!outcome) return;
    // Captures its own copy of the name, since the viewed text may be gone when the callback runs.
    _scheduler->Post([outcome, name = std::string(permission)] { outcome(name); });
}

}  // namespace game
