#include "game/Inventory/InventoryService.h"

#include "game/Migration/MigrationHandler.h"

#include "engine/tasks/Scheduler.h"

namespace game {

void InventoryService::Construct(MigrationHandler& migration, engine::Scheduler& scheduler) {
    _migration = &migration;
    _scheduler = &scheduler;
}

engine::Task<void> InventoryService::InitializeAsync() {
    MigrationHandler* migration = _migration;
    auto migrationDone = [migration] { return !migration->isMigrating; };
    co_await _scheduler->WaitUntil(migrationDone);
    _isInitialized = true;
}

}  // namespace game
