/*
 * Checks when the migration runs, in which order, and when its gate `isMigrating` opens again. The
 * handler is given a settings store and steps whose tasks stay pending until the test completes
 * them, so the state between two steps can be examined. Migration is needed when "ManThemes" is
 * present and "IsMigratedToV2" is not; the marker is written only after every step has reported
 * success.
 */
#include "game/Migration/IMigrationSteps.h"
#include "game/Migration/MigrationHandler.h"

#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/tasks/CompletionSource.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace game {
namespace {

// Steps that record their calls and finish when the test completes them, each with the answer
// the test gives.
class HeldSteps final : public IMigrationSteps {
public:
    std::vector<std::string> journal;
    // One completion per asynchronous step, in running order: ranking, themes, progression.
    // CreateRecords has none, as it finishes within its call.
    std::array<engine::CompletionSource<bool>, 3> done;

    void CreateRecords() override { journal.push_back("records"); }
    engine::Task<bool> MigrateRankingData() override { return Step("ranking", 0); }
    engine::Task<bool> MigratingThemeDatas(MigrationHandler&) override { return Step("themes", 1); }
    engine::Task<bool> MigratingPlayerProgressionData(const MigrationHandler&) override {
        return Step("progression", 2);
    }

private:
    // Notes the step's start, then suspends until the test sets the result at `index`, and passes
    // that answer on. `name` is kept as a pointer across the suspension, so it must outlive it;
    // the callers pass string literals.
    engine::Task<bool> Step(const char* name, size_t index) {
        journal.emplace_back(name);
        engine::Task<bool> finished = done[index].GetTask();
        const bool saved = co_await std::move(finished);
        journal.push_back(std::string(name) + " done");
        co_return saved;
    }
};

class MigrationHandlerGate : public ::testing::Test {
protected:
    // Construct must come before Initialize. The handler is declared after the settings and steps
    // it is given, so it is destroyed before them.
    MigrationHandlerGate() { handler.Construct(settings, steps); }

    engine::LogCapture log;
    engine::Settings settings;
    HeldSteps steps;
    MigrationHandler handler;
};

struct StoreCase {
    const char* name;
    bool characterSkins;  // "ManThemes" present
    bool marker;          // "IsMigratedToV2" present
};

class MigrationHandlerNotNeeded : public MigrationHandlerGate, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(MigrationHandlerNotNeeded, LeavesTheGateOpenAndRunsNoStep) {
    if (GetParam().characterSkins) settings.SetString("ManThemes", "");
    if (GetParam().marker) settings.SetInt("IsMigratedToV2", 0);  // its presence alone counts
    handler.Initialize();
    EXPECT_FALSE(handler.isMigrating);
    EXPECT_TRUE(steps.journal.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Migration is not needed."));
}

// The fourth combination, legacy data without the marker, is the one that migrates and has its own
// tests below.
INSTANTIATE_TEST_SUITE_P(Stores, MigrationHandlerNotNeeded,
                         ::testing::Values(StoreCase{"FreshInstall", false, false},
                                           StoreCase{"MarkerWithoutLegacyData", false, true},
                                           StoreCase{"SecondStartAfterAMigration", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MigrationHandlerGate, ClosesWithinInitializeRunsTheStepsInTurnThenMarksAndOpens) {
    settings.SetString("ManThemes", "[]");
    handler.Initialize();
    EXPECT_TRUE(handler.isMigrating);
    // Initialize returns while the ranking step is still pending: the records were created and
    // just one asynchronous step has begun.
    EXPECT_EQ(steps.journal, (std::vector<std::string>{"records", "ranking"}));

    // Setting the result resumes the waiting code inside this call, so the journal can be read on
    // the next line without running a loop.
    steps.done[0].SetResult(true);
    EXPECT_EQ(steps.journal.back(), "themes") << "the next step starts only when the previous one has finished";
    steps.done[1].SetResult(true);
    // With two of three steps done the gate is still closed and the marker absent, so a stop at
    // this point would migrate again at the next start.
    EXPECT_TRUE(handler.isMigrating);
    EXPECT_FALSE(settings.HasKey("IsMigratedToV2"));

    steps.done[2].SetResult(true);
    EXPECT_EQ(steps.journal, (std::vector<std::string>{"records", "ranking", "ranking done", "themes", "themes done",
                                                       "progression", "progression done"}));
    EXPECT_EQ(settings.GetInt("IsMigratedToV2", 0), 1);
    EXPECT_FALSE(handler.isMigrating);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Migration is handled."));
}

TEST_F(MigrationHandlerGate, AFailedStepLeavesTheMarkerUnwrittenAndStillOpensTheGate) {
    for (size_t failing = 0; failing < steps.done.size(); ++failing) {
        SCOPED_TRACE(failing);
        // Each round has its own steps, store and handler, because a completion can be used once
        // and the marker must start absent. The fixture's log is shared and collects the errors of
        // all rounds.
        HeldSteps run;
        engine::Settings store;
        store.SetString("ManThemes", "[]");
        MigrationHandler migration;
        migration.Construct(store, run);
        migration.Initialize();
        // Only the failing step answers false; with failing at 1 the answers are true, false,
        // true. Each result starts the next step before the loop reaches it.
        for (size_t step = 0; step < run.done.size(); ++step) run.done[step].SetResult(step != failing);

        // One entry for the records and two for each of the three steps, so a failure does not cut
        // the sequence short.
        EXPECT_EQ(run.journal.size(), 7u) << "every step runs";
        EXPECT_FALSE(store.HasKey("IsMigratedToV2"));
        EXPECT_FALSE(migration.isMigrating);
    }
    // One error per round, whichever step failed.
    EXPECT_EQ(log.Count(engine::LogLevel::Error,
                        "MigrationHandler: Migration incomplete; IsMigratedToV2 is not written and the next start "
                        "migrates again"),
              3u);
}

}  // namespace
}  // namespace game
