#pragma once

#include "engine/tasks/Task.h"

namespace game {

class MigrationHandler;

// The record-writing steps of the legacy migration. They live above the areas whose records they
// write, since those areas wait on MigrationHandler's gate and so sit below it.
//
// Each step catches and logs its own failures and never throws; it answers true when every save
// it made reported success (a step that had nothing to save answers true), false when a save
// failed or the step failed before its saves. MigrationHandler runs them once, in this order.
class IMigrationSteps {
public:
    virtual ~IMigrationSteps() = default;

    // Fresh records (every field at its default) for the three steps, which share them.
    virtual void CreateRecords() = 0;
    // League standing and the player's name.
    virtual engine::Task<bool> MigrateRankingData() = 0;
    // The two legacy skin lists into the inventory; counts the skins into handler's
    // characterSkinCount and ballSkinCount.
    virtual engine::Task<bool> MigratingThemeDatas(MigrationHandler& handler) = 0;
    // Tickets, level, the alternate board, achievements (reading the league migrated by the first
    // step and the handler's skin counts) and the tutorial.
    virtual engine::Task<bool> MigratingPlayerProgressionData(const MigrationHandler& handler) = 0;
};

}  // namespace game
