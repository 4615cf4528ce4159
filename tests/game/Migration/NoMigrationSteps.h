#pragma once

#include "game/Migration/IMigrationSteps.h"

namespace game::testing {

// Steps for fixtures whose settings hold no legacy data, so the handler never runs them; each
// answers success at once should one run after all.
class NoMigrationSteps final : public IMigrationSteps {
public:
    void CreateRecords() override {}
    engine::Task<bool> MigrateRankingData() override { co_return true; }
    engine::Task<bool> MigratingThemeDatas(MigrationHandler&) override { co_return true; }
    engine::Task<bool> MigratingPlayerProgressionData(const MigrationHandler&) override { co_return true; }
};

}  // namespace game::testing
