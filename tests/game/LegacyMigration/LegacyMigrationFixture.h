#pragma once

#include "game/LeagueSystem/RankingTables.h"
#include "game/LegacyMigration/LegacyMigrationSteps.h"
#include "game/LegacyMigration/ThemeController.h"
#include "game/Migration/MigrationHandler.h"
#include "game/Save/JsonSaveSystem.h"
#include "game/Save/SaveSerializer.h"
#include "tests/engine/platform/TempDirectory.h"
#include "tests/game/Inventory/TestCatalogue.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/tasks/ManualBackgroundExecutor.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Time.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace game::testing {

// A legacy skin list's text.
inline std::string ListText(std::vector<ThemeItem> items) { return ThemeController{std::move(items)}.ToJson(); }

// An entry of a legacy skin list; videos -1: none.
inline ThemeItem Entry(int32_t page, int32_t index, bool owned, bool selected = false, int32_t videos = -1,
                       ThemeType type = ThemeType::Man) {
    ThemeItem entry;
    entry.index = index;
    entry.type = type;
    entry.page_index = page;
    entry.state = owned;
    entry.videoCount = videos;
    entry.isSelected = selected;
    return entry;
}

// A legacy settings store and a save folder on disk, the real save system, and a catalogue of
// 14 character skins Char_00..Char_13 and 10 ball skins Ball_00..Ball_09, the two types
// interleaved. Start() is one start of the game: a fresh handler on the store and folder as
// they are now, run until the gate opens.
class LegacyMigrationFixture : public ::testing::Test {
protected:
    LegacyMigrationFixture() {
        for (int i = 0; i < 14; ++i) {
            catalogue.Character(fmt::format("Char_{:02}", i));
            if (i < 10) catalogue.Ball(fmt::format("Ball_{:02}", i));
        }
        tables.LeagueNames = {"FIRST", "SECOND", "THIRD", "FOURTH"};
        tables.PlayersPerLeague = {5, 6, 7, 8};
        tables.TicketRewards = {30, 15, 5};
        tables.TargetScoreIncreaseAmount = 50;
        tables.BotNames = {"Bot"};
    }

    void Start() {
        _run = std::make_unique<Run>(_folder.Path(), catalogue.items, tables);
        _run->handler.Initialize();
        for (int frame = 0; frame < 100 && _run->handler.isMigrating; ++frame) {
            _run->executor.RunAll();
            _run->scheduler.Tick();
        }
        ASSERT_FALSE(_run->handler.isMigrating) << "the gate opens";
    }

    MigrationHandler& Handler() { return _run->handler; }
    LegacyMigrationSteps& Steps() { return _run->steps; }

    // The store as the next start reads it.
    engine::Settings StoredSettings() const { return engine::Settings(SettingsPath()); }
    std::filesystem::path SettingsPath() const { return _folder / "settings.json"; }
    std::filesystem::path SavePath(std::string_view id) const {
        return _folder / "Saves" / (std::string(id) + ".json");
    }

    // The file of the record; null when there is none.
    template <SaveRecord T>
    std::shared_ptr<T> Saved() const {
        const std::optional<std::string> text = engine::ReadWholeFile(SavePath(SaveRecordName<T>()));
        return text ? SaveSerializer::FromJsonText<T>(*text) : nullptr;
    }

    // Writes the legacy keys into the store's file, as the older version left them.
    template <class Fill>
    void WriteLegacyStore(Fill fill) {
        engine::Settings store(SettingsPath());
        fill(store);
        ASSERT_TRUE(store.Save());
    }

    engine::LogCapture log;
    TestCatalogue catalogue;
    RankingTables tables;

private:
    // One start: its own store, save system and handler, as the game builds them.
    struct Run {
        Run(const std::filesystem::path& folder, const InventoryItemsContainerSO& items, const RankingTables& tables)
            : settings(folder / "settings.json"), saves(folder, executor, scheduler) {
            steps.Construct(saves, settings, items, tables);
            handler.Construct(settings, steps);
        }

        engine::Time time;
        engine::Scheduler scheduler{time};
        engine::ManualBackgroundExecutor executor;
        engine::Settings settings;
        JsonSaveSystem saves;
        LegacyMigrationSteps steps;
        MigrationHandler handler;
    };

    engine::testing::TempDirectory _folder;
    std::unique_ptr<Run> _run;
};

}  // namespace game::testing
