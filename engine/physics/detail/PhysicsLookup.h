#pragma once

#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

namespace engine::detail {

// The physics world of the component's world; logs when there is none.
inline PhysicsWorld* FindPhysics(Component& component) {
    PhysicsWorld* physics = component.GetWorld().GetSystem<PhysicsWorld>();
    if (!physics)
        Log::Warning(
            fmt::format("{}: no physics world, so it takes no part in physics", component.GetGameObject().Name()));
    return physics;
}

}  // namespace engine::detail
