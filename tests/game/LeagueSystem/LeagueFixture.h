#pragma once

#include "tests/engine/platform/TempDirectory.h"
#include "tests/game/Board/FakeSaveSystem.h"
#include "tests/support/TestAssets.h"
#include "tests/support/TestWorld.h"

#include "game/Content/LeagueContentLoader.h"
#include "game/Event/EventAggregator.h"
#include "game/Event/InGame/LeagueEvents.h"
#include "game/LeagueSystem/RankDataLeagueTypeMapper.h"
#include "game/LeagueSystem/RankDataManager.h"
#include "game/LeagueSystem/RankSystem.h"
#include "game/LeagueSystem/RankingData.h"
#include "game/Migration/MigrationHandler.h"
#include "game/Query/InGame/LeagueQueries.h"
#include "game/Query/QueryService.h"
#include "tests/game/Migration/NoMigrationSteps.h"

#include "engine/di/Container.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game::test {

// The first scene's league components with the shipped league data, in a scope with the buses,
// saves kept in memory and the migration gate. Launch starts them; the record loads within the
// first frame unless a migration holds it.
class LeagueFixture : public ::testing::Test {
public:
    struct Update {
        bool animate;
        bool isLeagueUpgrade;
        bool operator==(const Update&) const = default;
    };

protected:
    LeagueFixture() : content(LoadLeagueContent(AssetsDirectory())) {
        _journal = events.Subscribe<RankUpdateEvent, &LeagueFixture::OnRankUpdate>(*this);
        _saveSystems.push_back(std::make_unique<testing::FakeSaveSystem>());
        queries.RegisterHandler<&LeagueFixture::AnswerPlayerFlag>(*this);
    }

    ~LeagueFixture() override { queries.UnregisterHandler<&LeagueFixture::AnswerPlayerFlag>(*this); }

    UserFlagDataResponse AnswerPlayerFlag(const UserFlagDataRequest&) { return {playerFlag}; }

    // A run of the game on the files saved so far (Saves() before the first run): the league
    // components of an earlier run go, the save system starts with an empty cache.
    void Launch() {
        if (_league) {
            tw.world.Destroy(*_league);
            tw.world.FlushDestroyed();
        }
        auto next = std::make_unique<testing::FakeSaveSystem>();
        next->files = _saveSystems.back()->files;
        _saveSystems.push_back(std::move(next));
        migration.Construct(_settings, _noMigrationSteps);
        updates.clear();
        savedAtUpdates.clear();

        engine::Scene& scene = tw.world.CreateScene("First" + std::to_string(_saveSystems.size()));
        firstScene = &scene;
        _league = &scene.CreateObject("LeagueSystem");
        dataManager = &_league->AddComponent<RankDataManager>();
        mapper = &_league->AddComponent<RankDataLeagueTypeMapper>(content.leagueTypeMap);
        rankSystem = &_league->AddComponent<RankSystem>(engine::Handle<RankDataManager>(dataManager),
                                                        engine::Handle<RankDataLeagueTypeMapper>(mapper));
        engine::di::ScopeBuilder builder("First");
        builder.RegisterInstance(events).As<IEventAggregator>();
        builder.RegisterInstance(queries).As<IQueryService>();
        builder.RegisterInstance(Saves()).As<ISaveSystem>();
        builder.RegisterInstance(migration);
        builder.RegisterInstance(tw.scheduler);
        builder.RegisterInstance(random);
        builder.RegisterInstance(*content.flags);
        builder.RegisterInstance(*content.tables);
        tw.world.ActivateScene(scene, builder.Build());
        Step();
    }

    void Step() { tw.StepFrame(1.0 / 60.0); }

    testing::FakeSaveSystem& Saves() { return *_saveSystems.back(); }
    RankingData& Record() { return *dataManager->RankData(); }
    std::shared_ptr<RankingData> SavedRecord() { return Saves().ReadFile<RankingData>(); }

    // Launches with the saved record of a player standing last in a fresh leaderboard of `league`.
    void LaunchInLeague(int32_t league) {
        Launch();
        Record().CurrentLeague = league;
        Record().TargetScore = Record().TargetScoreOf(league);
        dataManager->CreateNewRanking();
        Launch();
    }

    void OnRankUpdate(const RankUpdateArgs& args) {
        updates.push_back({args.Animate, args.IsLeagueUpgrade});
        EXPECT_EQ(args.RankData, dataManager ? dataManager->RankData() : nullptr);
        const std::shared_ptr<RankingData> file = SavedRecord();
        savedAtUpdates.push_back({file->CurrentLeague, file->ReadyForLeagueUpgrade});
    }

    engine::test::TestWorld tw;
    EventAggregator events;
    QueryService queries;
    testing::NoMigrationSteps _noMigrationSteps;
    MigrationHandler migration;
    engine::Random random{20240611};
    LeagueContent content;
    RankDataManager* dataManager = nullptr;
    RankDataLeagueTypeMapper* mapper = nullptr;
    RankSystem* rankSystem = nullptr;
    engine::Scene* firstScene = nullptr;  // of the latest run
    int32_t playerFlag = 9;               // what the player's flag query answers
    std::vector<Update> updates;
    // The saved file's league and promotion flag at each RankUpdateEvent.
    std::vector<std::pair<int32_t, bool>> savedAtUpdates;

private:
    engine::testing::TempDirectory _settingsFolder;
    engine::Settings _settings{_settingsFolder / "settings.json"};       // no legacy data: no migration of its own
    std::vector<std::unique_ptr<testing::FakeSaveSystem>> _saveSystems;  // earlier runs' scopes hold theirs
    engine::GameObject* _league = nullptr;
    engine::Subscription _journal;
};

}  // namespace game::test
