/*
 * Decides at start-up whether old settings data has to be carried over and, if so, runs the
 * migration as a coroutine kept by this handler. Construct has to come first, because Initialize
 * reads both pointers at once. The three results are collected and judged together at the end, so
 * a step that reports failure does not stop the ones after it.
 */
#include "game/Migration/MigrationHandler.h"

#include "game/Migration/IMigrationSteps.h"

#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"

namespace game {

void MigrationHandler::Construct(engine::Settings& settings, IMigrationSteps& steps) {
    _settings = &settings;
    _steps = &steps;
}

void MigrationHandler::Initialize() {
    if (_settings->HasKey(MIGRATED_MARKER_KEY) || !_settings->HasKey(LEGACY_CHARACTER_SKINS_KEY)) {
        engine::Log::Info("Migration is not needed.");
        return;
    }
    // Set before Start, since the coroutine already runs inside that call and clears the flag at
    // its end; set afterwards, a migration that never had to wait would leave it true.
    isMigrating = true;
    _routines.Start(Migrate(), "MigrationHandler.Migrate");
}

engine::Task<void> MigrationHandler::Migrate() {
    engine::Task<void> migration = MigrateOldUserData();
    co_await std::move(migration);
    engine::Log::Info("Migration is handled.");
}

engine::Task<void> MigrationHandler::MigrateOldUserData() {
    _steps->CreateRecords();
    engine::Task<bool> ranking = _steps->MigrateRankingData();
    const bool rankingSaved = co_await std::move(ranking);
    engine::Task<bool> themes = _steps->MigratingThemeDatas(*this);
    const bool themesSaved = co_await std::move(themes);
    engine::Task<bool> progression = _steps->MigratingPlayerProgressionData(*this);
    const bool progressionSaved = co_await std::move(progression);

    // With results true, false, true the marker stays unwritten, although two steps saved.
    if (rankingSaved && themesSaved && progressionSaved) {
        _settings->SetInt(MIGRATED_MARKER_KEY, 1);
        _settings->Save();
    } else {
        // Records that were not written would otherwise be lost for good.
        engine::Log::Error(
            "MigrationHandler: Migration incomplete; IsMigratedToV2 is not written and the next start migrates "
            "again");
    }
    isMigrating = false;
}

}  // namespace game
