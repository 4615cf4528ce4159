#pragma once

#include "tests/game/Services/ServiceFakes.h"

#include "game/Services/CloudServicesGate.h"

#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace game::test {

// A gate over fake clients, with a clock and a scheduler the test steps by hand.
class GateFixture : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetStderrEnabled(false); }
    void TearDown() override { engine::Log::SetStderrEnabled(true); }

    CloudServicesGate& Gate() {
        if (!_gate) _gate = std::make_unique<CloudServicesGate>(scheduler, settings, cloud, messaging, permissions);
        return *_gate;
    }
    // A temporary folder named after the running test and process: other checkouts may run the
    // same test at the same time.
    static std::filesystem::path TestFolder(std::string_view prefix) {
        return std::filesystem::temp_directory_path() /
               (std::string(prefix) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                std::to_string(::getpid()));
    }

    // The next launch: a new gate over the same settings store.
    void Relaunch() { _gate.reset(); }

    void Frame(double seconds) {
        time.Advance(seconds);
        scheduler.Tick();
    }

    engine::Time time;
    engine::Scheduler scheduler{time};
    engine::Settings settings;
    FakeCloudServicesClient cloud;
    FakePushMessagingClient messaging;
    FakeRuntimePermissions permissions;
    engine::LogCapture log;

private:
    std::unique_ptr<CloudServicesGate> _gate;
};

}  // namespace game::test
