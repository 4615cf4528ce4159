#pragma once

#include "engine/di/IInitializable.h"

namespace engine {
class Settings;
}

namespace game {

class ISaveSystem;

// Carries progress stored by an older version in the settings store into the save records,
// once. `isMigrating` is the gate that the inventory, the league data and the session tracker
// wait on (testing once per frame) before they load their records.
class MigrationHandler final : public engine::di::IInitializable {
public:
    void Construct(ISaveSystem& saveSystem, engine::Settings& settings);
    void Initialize() override;

    // True while a migration runs; false at creation and for the whole run when none is needed.
    bool isMigrating = false;
    int characterSkinCount = 0;
    int ballSkinCount = 0;

    static constexpr const char* MIGRATED_MARKER_KEY = "IsMigratedToV2";
    static constexpr const char* LEGACY_CHARACTER_SKINS_KEY = "ManThemes";

private:
    ISaveSystem* _saveSystem = nullptr;
    engine::Settings* _settings = nullptr;
};

}  // namespace game
