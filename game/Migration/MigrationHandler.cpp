#include "game/Migration/MigrationHandler.h"

#include "game/Save/ISaveSystem.h"

#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"

namespace game {

void MigrationHandler::Construct(ISaveSystem& saveSystem, engine::Settings& settings) {
    _saveSystem = &saveSystem;
    _settings = &settings;
}

void MigrationHandler::Initialize() {
    if (_settings->HasKey(MIGRATED_MARKER_KEY) || !_settings->HasKey(LEGACY_CHARACTER_SKINS_KEY)) {
        engine::Log::Info("Migration is not needed.");
        return;
    }
    // Legacy data is present; carrying it over arrives with the records it fills.
    engine::Log::Warning("Legacy data found; migration is not available in this version.");
}

}  // namespace game
