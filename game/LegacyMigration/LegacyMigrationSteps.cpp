/*
 * Turns the older version's preferences into fresh save records and writes them through the save
 * system. CreateRecords has to run before any step, because the steps fill the shared record
 * members without checking them for null. The ranking and skin steps must come before the
 * progression step: it takes the league from the ranking record and the two skin counts from the
 * handler to build the achievement progress. Each step answers true when its work need not be
 * repeated and false when a save reports failure or an exception is caught.
 */
#include "game/LegacyMigration/LegacyMigrationSteps.h"

#include "game/Data/AchievementSaveData.h"
#include "game/Data/AlternateBoardToggleState.h"
#include "game/Data/AlternateLevelSaveData.h"
#include "game/Data/LevelProgressionData.h"
#include "game/Data/PlayerNameData.h"
#include "game/Event/InGame/RewardEvents.h"
#include "game/Inventory/InventoryData.h"
#include "game/Inventory/InventoryItemsContainerSO.h"
#include "game/LeagueSystem/RankingData.h"
#include "game/LeagueSystem/RankingTables.h"
#include "game/LegacyMigration/LegacyPreferenceKeys.h"
#include "game/Migration/MigrationHandler.h"
#include "game/Save/ISaveSystem.h"
#include "game/Tutorial/TutorialData.h"
#include "game/Wallet/WalletSaveData.h"

#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <iterator>

namespace game {
namespace {

using Keys = LegacyPreferenceKeys;

// The older version's "no list yet".
constexpr std::string_view EMPTY_LIST = "[]";

// Matches by page and index instead of by place in the list, so the stored order does not matter
// and gaps are allowed. With duplicates the first entry wins. The pointer leads into `entries` and
// holds only while that vector is alive and unchanged; null means no such entry.
const ThemeItem* FindEntry(const std::vector<ThemeItem>& entries, int32_t page, int32_t index) {
    const auto found = std::find_if(entries.begin(), entries.end(), [page, index](const ThemeItem& entry) {
        return entry.page_index == page && entry.index == index;
    });
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

LegacyMigrationSteps::LegacyMigrationSteps() = default;
LegacyMigrationSteps::~LegacyMigrationSteps() = default;

void LegacyMigrationSteps::Construct(ISaveSystem& saveSystem, engine::Settings& settings,
                                     const InventoryItemsContainerSO& inventoryItemsContainerSO,
                                     const RankingTables& rankingTables) {
    // Only addresses are kept, so the four objects must outlive this one and every task it has
    // started.
    _saveSystem = &saveSystem;
    _settings = &settings;
    _inventoryItemsContainerSO = &inventoryItemsContainerSO;
    _rankingTables = &rankingTables;
}

// Replaces all eight records at once. A second call would drop whatever the steps had filled in so
// far, including the league that the progression step reads.
void LegacyMigrationSteps::CreateRecords() {
    _rankingData = std::make_shared<RankingData>();
    // A new league record starts with the tables of the data files.
    _rankingData->UseTables(*_rankingTables);
    _inventoryData = std::make_shared<InventoryData>();
    _levelProgressionData = std::make_shared<LevelProgressionData>();
    _walletSaveData = std::make_shared<WalletSaveData>();
    _alternateLevelSaveData = std::make_shared<AlternateLevelSaveData>();
    _alternateBoardToggleState = std::make_shared<AlternateBoardToggleState>();
    _tutorialData = std::make_shared<TutorialData>();
    _achievementSaveData = std::make_shared<AchievementSaveData>();
}

engine::Task<bool> LegacyMigrationSteps::MigrateRankingData() {
    engine::Log::Info("MigrationHandler: Migrating ranking data ++++");
    try {
        RankingData& ranking = *_rankingData;
        // Stays in the record after the save, because the progression step later reuses it as the
        // leagues-won progress.
        ranking.CurrentLeague = ReadCount(Keys::RANK_LEAGUE, Keys::RANK_LEAGUE_DEFAULT);
        ranking.TargetScore = ReadCount(Keys::RANK_AIM, Keys::RANK_AIM_DEFAULT);
        ranking.PlayerScore = ReadCount(Keys::RANK_PLAYER_SCORE, Keys::RANK_PLAYER_SCORE_DEFAULT);
        ranking.PlayerOrder = ReadCount(Keys::RANK_PLAYER_ORDER, Keys::RANK_PLAYER_ORDER_DEFAULT);
        // A missing key yields the default name here, so the ranking record gets a name either
        // way.
        ranking.PlayerName = _settings->GetString(Keys::PLAYER_NAME, Keys::PLAYER_NAME_DEFAULT);
        engine::Task<bool> save = SaveChecked(_rankingData);
        const bool rankingSaved = co_await std::move(save);
        // The name read above cannot tell a missing key from a stored "YOU"; only HasKey can.
        // Without the key the ranking save alone decides the result.
        if (!_settings->HasKey(Keys::PLAYER_NAME)) co_return rankingSaved;
        auto name = std::make_shared<PlayerNameData>();
        name->PlayerName = ranking.PlayerName;
        engine::Task<bool> nameSave = SaveChecked(std::move(name));
        const bool nameSaved = co_await std::move(nameSave);
        // The name is saved even when the ranking save failed, and one failure of the two is
        // enough to make the step false.
        const bool saved = rankingSaved && nameSaved;
        co_return saved;
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("MigrationHandler: Failed to migrate ranking data: {}", error.what()));
    }
    co_return false;
}

// Both lists are resolved before either one touches the inventory, so an unusable ball list cannot
// leave a record holding character skins only. The handler's two counts are raised along the way,
// and the progression step reads them afterwards.
engine::Task<bool> LegacyMigrationSteps::MigratingThemeDatas(MigrationHandler& handler) {
    engine::Log::Info("MigrationHandler: Migrating theme datas");
    try {
        const std::vector<ThemeItem> characterDefaults = ThemeController::DefaultItems(ThemeType::Man,
                                                                                       Keys::CHARACTER_SKIN_PAGES);
        const std::vector<ThemeItem> ballDefaults = ThemeController::DefaultItems(ThemeType::Ball,
                                                                                  Keys::BALL_SKIN_PAGES);
        const std::optional<std::vector<ThemeItem>> characters = AddIfNoExist(Keys::CHARACTER_SKINS, characterDefaults);
        const std::optional<std::vector<ThemeItem>> balls = AddIfNoExist(Keys::BALL_SKINS, ballDefaults);
        // AddIfNoExist answers none just for an object whose "items" is absent or null; text that
        // fails to parse has already been replaced by the defaults.
        if (!characters || !balls) {
            // Nothing is saved: the inventory starts as for a new player. Running again would
            // read the same lists, so this does not hold the marker back.
            engine::Log::Error("MigrationHandler: Theme data could not be parsed from the key-value preferences");
            co_return true;
        }
        MigrateSkins(*characters, ItemType::CharacterSkin, Keys::CHARACTER_SKIN_PAGES, handler.characterSkinCount);
        MigrateSkins(*balls, ItemType::BallSkin, Keys::BALL_SKIN_PAGES, handler.ballSkinCount);
        engine::Task<bool> save = SaveChecked(_inventoryData);
        co_return co_await std::move(save);
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("MigrationHandler: Failed to migrate theme datas: {}", error.what()));
    }
    co_return false;
}

// Walks the slots of the pages, not the entries, so entries outside the page range or the nine
// places of a page are ignored and the inventory follows catalogue order. `count` grows by one for
// recorded progress and by one for ownership: an owned skin with videoCount 3 adds 2. A default
// list adds 1, since its first entry is owned and the -1 video counts record no progress.
void LegacyMigrationSteps::MigrateSkins(const std::vector<ThemeItem>& entries, ItemType type, int32_t pages,
                                        int32_t& count) {
    const std::vector<const InventoryItemSO*> skins = CatalogueSkins(type);
    const bool character = type == ItemType::CharacterSkin;
    InventoryData& inventory = *_inventoryData;
    for (int32_t page = 0; page < pages; ++page) {
        for (int32_t index = 0; index < ThemeController::ITEMS_PER_PAGE; ++index) {
            const ThemeItem* entry = FindEntry(entries, page, index);
            // Pages are laid end to end: page 2, index 4 gives 4 + 2 * 9 = 22, the 23rd skin of
            // this type in the catalogue.
            const auto flatIndex = static_cast<size_t>(index + page * ThemeController::ITEMS_PER_PAGE);
            // A slot without an entry, or past the end of the catalogue, is skipped; with 20
            // skins, slot 22 has no item id to migrate to.
            if (!entry || flatIndex >= skins.size()) continue;
            const std::string& itemId = skins[flatIndex]->ItemId();
            // Ball progress only for owned balls, as the older version counted them: the
            // achievements' counts depend on it.
            if (entry->videoCount >= 1 && (character || entry->state)) {
                inventory.RewardProgresses.emplace_back(itemId, entry->videoCount);
                ++count;
            }
            // Selection counts only for owned skins. If several owned entries are marked selected,
            // the last one visited ends up as the equipped id.
            if (entry->state) {
                inventory.OwnedItems.emplace_back(itemId, entry->isSelected);
                if (entry->isSelected)
                    (character ? inventory.EquippedCharacterSkinId : inventory.EquippedBallSkinId) = itemId;
                ++count;
            }
        }
    }
}

// The order of the result is what gives a flat index its meaning, so reordering the catalogue's
// items of one type would map legacy skins to other ids. The pointers are borrowed from the
// container, which keeps ownership.
std::vector<const InventoryItemSO*> LegacyMigrationSteps::CatalogueSkins(ItemType type) const {
    std::vector<const InventoryItemSO*> skins;
    for (const auto& item : _inventoryItemsContainerSO->Items) {
        if (item->ItemType() == type) skins.push_back(item.get());
    }
    return skins;
}

std::optional<std::vector<ThemeItem>> LegacyMigrationSteps::AddIfNoExist(std::string_view key,
                                                                         const std::vector<ThemeItem>& defaults) {
    const std::string stored = _settings->GetString(key);
    // "[]" has to be caught before parsing: FromJson accepts only an object at the top and would
    // report it as an error.
    if (!_settings->HasKey(key) || stored.empty() || stored == EMPTY_LIST) {
        _settings->SetString(key, ThemeController{defaults}.ToJson());
        _settings->Save();
        return defaults;
    }
    try {
        // An object with "items": [] passes through as an empty list, not as none, and then
        // migrates no skins.
        return ThemeController::FromJson(stored).items;
    } catch (const ThemeListParseError& error) {
        engine::Log::Error(
            fmt::format("MigrationHandler: {} data could not be parsed from the key-value preferences ({}); using the "
                        "default value",
                        key, error.what()));
        // The caller cannot tell these defaults from a list that was read, so the migration goes
        // on with the first skin owned and selected.
        return defaults;
    }
}

engine::Task<bool> LegacyMigrationSteps::MigratingPlayerProgressionData(const MigrationHandler& handler) {
    engine::Log::Info("MigrationHandler: Migrating player progression data");
    try {
        const int32_t tickets = ReadCount(Keys::TOTAL_TICKETS, Keys::COUNT_DEFAULT);
        // Read without ReadCount because the progression record keeps a negative level. For -3 the
        // record holds -3, while the games-won entry below reads the key again through ReadCount,
        // which logs the warning and gives 0.
        const int32_t level = _settings->GetInt(Keys::CURRENT_LEVEL, Keys::COUNT_DEFAULT);
        const bool boardActive = _settings->GetInt(Keys::ALTERNATE_BOARD_ACTIVE, Keys::COUNT_DEFAULT) == 1;
        const bool boardBought = _settings->GetInt(Keys::ALTERNATE_BOARD_BOUGHT, Keys::COUNT_DEFAULT) == 1;

        // Two records carry the same pair of flags, so both are set from the same two values and
        // cannot disagree.
        _alternateLevelSaveData->Purchased = boardBought;
        _alternateBoardToggleState->IsBought = boardBought;
        _alternateLevelSaveData->IsEnabled = boardActive;
        _alternateBoardToggleState->IsEnabled = boardActive;
        _levelProgressionData->currentRawBoardIndex = level;
        // Assigns the whole collection, so the wallet ends up with this one currency even when the
        // ticket count is 0.
        _walletSaveData->Currencies = {{TICKET_CURRENCY_ID, tickets}};
        // Level 1 or higher means the tutorial is done; 0 and negative levels leave it open.
        _tutorialData->completed = level > 0;
        // By position: games won, leagues won, strikes, perfect scores, character and ball skins.
        const int32_t progress[] = {
            level >= 0 ? level : ReadCount(Keys::CURRENT_LEVEL, Keys::COUNT_DEFAULT, "Games Won"),
            _rankingData->CurrentLeague,
            ReadCount(Keys::STRIKE_COUNT, Keys::COUNT_DEFAULT),
            ReadCount(Keys::PERFECT_SCORE_COUNT, Keys::COUNT_DEFAULT),
            handler.characterSkinCount,
            handler.ballSkinCount};
        // The defaults are matched to `progress` by position alone. GetDefault must therefore
        // yield at least six entries in the order listed above; a new or moved achievement needs
        // the same change in both places.
        _achievementSaveData->AchievementData = AchievementDataArgs::GetDefault();
        for (size_t i = 0; i < std::size(progress); ++i)
            (*_achievementSaveData->AchievementData)[i]->AchievementProgress = progress[i];

        // One after another, in this order; a failed save does not hold back the others.
        const std::array<std::function<engine::Task<bool>()>, 6> saves{[this] { return SaveChecked(_achievementSaveData); },
                                                                       [this] { return SaveChecked(_walletSaveData); },
                                                                       [this] { return SaveChecked(_levelProgressionData); },
                                                                       [this] { return SaveChecked(_alternateLevelSaveData); },
                                                                       [this] { return SaveChecked(_alternateBoardToggleState); },
                                                                       [this] { return SaveChecked(_tutorialData); }};
        // Each save is started and awaited before its result is combined, so an earlier false does
        // not skip the later ones. An exception is different: it leaves the loop for the handler
        // below, and the remaining records are not saved.
        bool allSaved = true;
        for (const auto& save : saves) {
            engine::Task<bool> task = save();
            const bool saved = co_await std::move(task);
            allSaved = allSaved && saved;
        }
        co_return allSaved;
    } catch (const std::exception& error) {
        engine::Log::Error(
            fmt::format("MigrationHandler: Failed to migrate player progression data: {}", error.what()));
    }
    co_return false;
}

// The default stands in for a missing key only. A stored -5 under RANK_AIM becomes 0, not the
// default 100.
int32_t LegacyMigrationSteps::ReadCount(const char* key, int32_t defaultValue, const char* what) const {
    const int32_t value = _settings->GetInt(key, defaultValue);
    if (value >= 0) return value;
    // `what` names the value that becomes 0 when the key's own value is still kept elsewhere, as
    // "Games Won" does for the level.
    engine::Log::Warning(fmt::format("MigrationHandler: {} holds {}, below 0; {}migrated as 0", key, value,
                                     what ? fmt::format("{} ", what) : ""));
    return 0;
}

// Takes shared ownership, so the record stays alive while the save is suspended. Callers that pass
// a member keep their own reference and can still read the record afterwards. Exceptions are not
// caught here but reach the calling step's handler.
template <SaveRecord T>
engine::Task<bool> LegacyMigrationSteps::SaveChecked(std::shared_ptr<T> record) {
    engine::Task<bool> save = _saveSystem->Save(std::move(record));
    const bool saved = co_await std::move(save);
    if (!saved) {
        engine::Log::Error(fmt::format("MigrationHandler: Saving {} failed; the legacy data stays for the next start",
                                       SaveRecordName<T>()));
    }
    co_return saved;
}

}  // namespace game
