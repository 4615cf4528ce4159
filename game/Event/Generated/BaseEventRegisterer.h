#pragma once

#include "engine/di/Container.h"

namespace game {

class BaseEventRegisterer {
public:
    BaseEventRegisterer() = delete;

    // Registers every event class of the game (AllEventClasses) as a single instance under its
    // own type only, created with an empty listener list on first resolution.
    static void RegisterAllEvents(engine::di::ScopeBuilder& builder);
};

}  // namespace game
