/*
 * Runs the config service over the client that reads a real JSON file from a scratch folder, and
 * checks the values, log lines and caching that result. A test first writes the file, or leaves it
 * out, then calls Initialize() and reads typed values back from the service. Nothing moves by
 * itself here: RunUntilDone has to run the background jobs, advance the clock and tick the
 * scheduler before a pending task can finish. A later fetch sees a rewritten file only if it
 * really reads, which the last test uses to tell a cached answer from a fresh one.
 */
#include "game/RemoteConfig/LocalRemoteConfigClient.h"
#include "game/RemoteConfig/RemoteConfigKeys.h"
#include "game/RemoteConfig/RemoteConfigService.h"
#include "tests/game/Services/GateFixture.h"

#include "engine/tasks/ManualBackgroundExecutor.h"

#include <filesystem>
#include <fstream>

namespace game::test {
namespace {

namespace fs = std::filesystem;

// The service over the local client and its file in a folder of its own.
class LocalRemoteConfig : public GateFixture {
protected:
    void SetUp() override {
        GateFixture::SetUp();
        // A run that stopped before TearDown can leave a server file behind, and the test without
        // one would then read it.
        fs::remove_all(folder);
        fs::create_directories(folder);
        cloud.answerAtOnce = DependencyStatus::Available;
        service.Construct(Gate(), client);
    }
    void TearDown() override {
        fs::remove_all(folder);
        GateFixture::TearDown();
    }

    // The stream is a temporary, so the file is flushed and closed when the statement ends, before
    // a fetch can read it. Each call replaces the whole text.
    void WriteServer(const std::string& text) { std::ofstream(folder / "remote_config.json") << text; }

    // Runs frames, with the background jobs between them, until the task is done.
    template <class T>
    void RunUntilDone(const engine::Task<T>& task) {
        // The limit of ten frames turns a task that never finishes into a failed assertion, not a
        // hang. Jobs run before the tick so that their results can be picked up in the same frame.
        for (int frame = 0; frame < 10 && !task.IsDone(); ++frame) {
            executor.RunAll();
            time.Advance(0.016);
            scheduler.Tick();
        }
        // A fatal assertion leaves only this helper, so the calling test still goes on to its own
        // checks.
        ASSERT_TRUE(task.IsDone());
    }

    void Initialize() {
        engine::Task<void> init = service.InitializeAsync();
        RunUntilDone(init);
    }

    // The order of these members matters: the client's initializer uses the folder and the
    // executor, and the service is destroyed before the client it was constructed with.
    fs::path folder = TestFolder("ballgame-remote");
    engine::ManualBackgroundExecutor executor;
    LocalRemoteConfigClient client{folder / "remote_config.json", executor, scheduler};
    RemoteConfigService service;
};

TEST_F(LocalRemoteConfig, WithoutAServerFileTheDefaultsServe) {
    cloud.answerAtOnce = DependencyStatus::Unavailable;  // initialisation goes on without the services
    Initialize();
    EXPECT_EQ(log.Messages(engine::LogLevel::Info),
              (std::vector<std::string>{"Remote Config fetched and activated successfully",
                                        "Remote Config initialized successfully"}));
    EXPECT_EQ(service.GetRemoteConfigData(), RemoteConfigData::GetDefaults());
    const RemoteConfigEntries all = service.GetAll();
    ASSERT_EQ(all.size(), 16u);
    // Even numeric defaults come back as text here. The empty default at index 14 has no text to
    // give and shows up as the bool false.
    EXPECT_EQ(all[2], (std::pair<std::string, RemoteConfigEntry>("area_margin_for_holes", std::string("0.05"))));
    EXPECT_EQ(all[8], (std::pair<std::string, RemoteConfigEntry>("ads_starts_from", std::string("-2"))));
    EXPECT_EQ(all[14], (std::pair<std::string, RemoteConfigEntry>("privacy_url", false))) << "an empty default";
}

TEST_F(LocalRemoteConfig, TheServerFileOverridesDefaultsAndAddsKeys) {
    WriteServer(R"({"strike_repeat_value": 3, "ads_time": "12.5", "is_tolerance_active": false,
                    "area_margin_for_holes": 0.25, "bonus": {"name": "box", "count": 2}})");
    Initialize();
    const RemoteConfigData data = service.GetRemoteConfigData();
    EXPECT_EQ(data.StrikeRepeatValue, 3);
    EXPECT_FLOAT_EQ(data.AdsTime, 12.5f);
    EXPECT_FALSE(data.IsToleranceActive);
    EXPECT_FLOAT_EQ(data.AreaMarginForHoles, 0.25f);
    EXPECT_EQ(data.LowQualityFps, 50) << "a key the server leaves out keeps its default";
    EXPECT_TRUE(service.HasKey("bonus"));
    // The object is written back without the file's spaces. Sorted keys would put "count" before
    // "name", so this text also proves that the order was kept.
    EXPECT_EQ(service.GetValue<std::string>("bonus", ""), R"({"name":"box","count":2})") << "in the file's order";
    EXPECT_EQ(service.GetAll().back().first, "bonus") << "the server's own keys come after the defaults";
}

TEST_F(LocalRemoteConfig, AnUnreadableServerFileFailsTheFetchAndTheDefaultsServe) {
    WriteServer("{\"strike_repeat_value\": ");
    Initialize();
    const std::vector<std::string> errors = log.Messages(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("Error in FetchAndActivate: ")) << errors[0];
    EXPECT_NE(errors[0].find("is not valid JSON"), std::string::npos) << errors[0];
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Remote Config initialized successfully"));
    // The fallback -1 differs from the registered default 2, so a result of 2 shows that the
    // defaults were in force after the failed fetch.
    EXPECT_EQ(service.GetValue<int32_t>(RemoteConfigKeys::STRIKE_REPEAT_VALUE, -1), 2);

    // This text parses, so it gets past the syntax check and fails on the next rule, that the top
    // level is an object.
    WriteServer("[1, 2]");
    engine::Task<void> fetch = service.FetchAndActivateAsync();
    RunUntilDone(fetch);
    EXPECT_NE(log.Messages(engine::LogLevel::Error).back().find("does not hold a JSON object"), std::string::npos);
}

TEST_F(LocalRemoteConfig, AFetchWithoutACacheAgeReusesOneYoungerThanTheMinimumInterval) {
    WriteServer(R"({"low_quality_fps": 30})");
    Initialize();
    EXPECT_EQ(service.GetValue<int32_t>(RemoteConfigKeys::LOW_QUALITY_FPS, 0), 30);
    WriteServer(R"({"low_quality_fps": 40})");

    // The executor is not run between this call and the check, so a fetch that needed a background
    // read would still be pending. The clock has moved by a few frames of 0.016 s at most, far
    // less than the interval.
    engine::Task<void> cached = client.FetchAsync();
    EXPECT_TRUE(cached.IsDone()) << "within the hour: nothing is read";
    engine::Task<void> fresh = service.FetchAndActivateAsync();
    RunUntilDone(fresh);
    EXPECT_EQ(service.GetValue<int32_t>(RemoteConfigKeys::LOW_QUALITY_FPS, 0), 40) << "a cache age of 0 reads";
}

}  // namespace
}  // namespace game::test
