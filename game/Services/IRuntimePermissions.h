#pragma once

#include "engine/core/Delegate.h"

#include <string>
#include <string_view>

namespace game {

// The three outcomes of a permission request, each given the permission's name.
struct PermissionCallbacks {
    using Callback = engine::Delegate<void(const std::string& permissionName)>;
    Callback granted;
    Callback denied;
    Callback deniedAndDontAskAgain;
};

// The platform's runtime permissions. Main thread.
class IRuntimePermissions {
public:
    virtual ~IRuntimePermissions() = default;
    virtual bool HasUserAuthorizedPermission(std::string_view permission) const = 0;
    // Asks the player; the answer comes later, on the main thread, through one of the callbacks,
    // whose targets must live until then.
    virtual void RequestUserPermission(std::string_view permission, PermissionCallbacks callbacks) = 0;
};

}  // namespace game
