#pragma once

#include "engine/tasks/Task.h"

namespace engine {
class Scheduler;
}

namespace game {

class MigrationHandler;

// The player's skins. Unready until InitializeAsync has run: it first waits, testing once per
// frame, until no migration of older data is running.
class InventoryService {
public:
    void Construct(MigrationHandler& migration, engine::Scheduler& scheduler);
    engine::Task<void> InitializeAsync();
    bool IsInitialized() const { return _isInitialized; }

private:
    MigrationHandler* _migration = nullptr;
    engine::Scheduler* _scheduler = nullptr;
    bool _isInitialized = false;
};

}  // namespace game
