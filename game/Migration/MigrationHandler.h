#pragma once

#include "engine/di/IInitializable.h"
#include "engine/tasks/RoutineOwner.h"
#include "engine/tasks/Task.h"

#include <cstdint>

namespace engine {
class Settings;
}

namespace game {

class IMigrationSteps;

// Carries progress stored by an older version in the settings store into the save records,
// once, on the first start that finds the legacy skin list "ManThemes" and no marker
// "IsMigratedToV2". `isMigrating` is the gate that the inventory, the wallet, the league data and
// the session tracker wait on (testing once per frame) before they load their records.
//
// The marker is written only when every save of the three steps reported success; otherwise the
// legacy keys stay unmarked and the next start migrates again. The gate always opens. Main
// thread only.
class MigrationHandler final : public engine::di::IInitializable {
public:
    void Construct(engine::Settings& settings, IMigrationSteps& steps);

    // Called once while the root scope is built. When a migration is needed, closes the gate at
    // once and returns when the migration first waits for a file write; the rest runs on.
    void Initialize() override;

    // The three steps strictly in order, then the marker (when they all succeeded), then the
    // gate opens.
    engine::Task<void> MigrateOldUserData();

    // True while a migration runs; false at creation and for the whole run when none is needed.
    bool isMigrating = false;
    // Skins counted by the skin step for the achievements; 0 until it runs.
    int32_t characterSkinCount = 0;
    int32_t ballSkinCount = 0;

    static constexpr const char* MIGRATED_MARKER_KEY = "IsMigratedToV2";
    static constexpr const char* LEGACY_CHARACTER_SKINS_KEY = "ManThemes";

private:
    engine::Task<void> Migrate();

    engine::Settings* _settings = nullptr;
    IMigrationSteps* _steps = nullptr;
    engine::RoutineOwner _routines;  // the migration past its first wait
};

}  // namespace game
