#pragma once

#include "game/LegacyMigration/ThemeController.h"
#include "game/LegacyMigration/ThemeItem.h"
#include "game/Migration/IMigrationSteps.h"
#include "game/Save/SaveRecord.h"
#include "game/SharedTypes/ItemType.h"

#include "engine/tasks/Task.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class Settings;
}

namespace game {

class AchievementSaveData;
class AlternateLevelSaveData;
struct AlternateBoardToggleState;
class InventoryData;
class InventoryItemSO;
class InventoryItemsContainerSO;
class ISaveSystem;
class LevelProgressionData;
class PlayerNameData;
class RankingData;
struct RankingTables;
struct TutorialData;
struct WalletSaveData;

// The record-writing steps of the legacy migration (see MigrationHandler, which runs them once,
// in order, from the root scope). Reads the older version's keys (LegacyPreferenceKeys) from the
// settings store and writes fresh records through the save system under their default ids;
// every field a step does not name keeps its record's default.
//
// Legacy counts that a record cannot hold are clamped with a warning: a negative league, target
// score, league points, place, ticket balance or achievement count becomes 0. A negative level
// is kept in the progression record, whose readers clamp it, and counts 0 games won.
//
// Besides the records of the older version's keys it writes the player's name record when the
// store holds "PlayerName", so that the name entry announces the migrated name, not the default.
//
// The legacy keys stay in the store; only a skin list that is missing, empty or "[]" receives
// the default list (AddIfNoExist). Main thread only.
class LegacyMigrationSteps final : public IMigrationSteps {
public:
    LegacyMigrationSteps();
    ~LegacyMigrationSteps() override;

    void Construct(ISaveSystem& saveSystem, engine::Settings& settings,
                   const InventoryItemsContainerSO& inventoryItemsContainerSO, const RankingTables& rankingTables);

    void CreateRecords() override;
    engine::Task<bool> MigrateRankingData() override;
    engine::Task<bool> MigratingThemeDatas(MigrationHandler& handler) override;
    engine::Task<bool> MigratingPlayerProgressionData(const MigrationHandler& handler) override;

    // The legacy skin list under `key`. A missing key, an empty text or "[]" stores the default
    // list there (and writes the store) and answers it; text that cannot be parsed answers the
    // default list with a logged error (the key is not rewritten); a list without "items"
    // answers none.
    std::optional<std::vector<ThemeItem>> AddIfNoExist(std::string_view key, const std::vector<ThemeItem>& defaults);

    static constexpr const char* TICKET_CURRENCY_ID = "1";

private:
    // The entries over `pages` pages, each mapped by its flat index to the catalogue's skins of
    // one type (catalogue order); adds to `count` as the skin step counts.
    void MigrateSkins(const std::vector<ThemeItem>& entries, ItemType type, int32_t pages, int32_t& count);
    std::vector<const InventoryItemSO*> CatalogueSkins(ItemType type) const;
    // The key's int; a negative one is 0, with a warning (naming `what` becomes 0, when given).
    int32_t ReadCount(const char* key, int32_t defaultValue, const char* what = nullptr) const;

    // Saves under the default id; a save that reports false logs which record failed.
    template <SaveRecord T>
    engine::Task<bool> SaveChecked(std::shared_ptr<T> record);

    ISaveSystem* _saveSystem = nullptr;
    engine::Settings* _settings = nullptr;
    const InventoryItemsContainerSO* _inventoryItemsContainerSO = nullptr;
    const RankingTables* _rankingTables = nullptr;

    // Fresh records of the running migration; null before CreateRecords.
    std::shared_ptr<RankingData> _rankingData;
    std::shared_ptr<InventoryData> _inventoryData;
    std::shared_ptr<LevelProgressionData> _levelProgressionData;
    std::shared_ptr<WalletSaveData> _walletSaveData;
    std::shared_ptr<AlternateLevelSaveData> _alternateLevelSaveData;
    std::shared_ptr<AlternateBoardToggleState> _alternateBoardToggleState;
    std::shared_ptr<TutorialData> _tutorialData;
    std::shared_ptr<AchievementSaveData> _achievementSaveData;
};

}  // namespace game
