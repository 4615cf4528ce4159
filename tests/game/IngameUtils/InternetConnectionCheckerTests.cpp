/*
 * Runs an InternetConnectionChecker against a forced reachability and hand-stepped frames, and
 * watches whether its panel object becomes active. Start builds the scene, puts the platform and
 * the clock in the scope, activates it and steps half a second. Each test calls Start first, since
 * panel and checker are null until then, and then changes the override between steps.
 */
#include "game/IngameUtils/InternetConnectionChecker.h"
#include "tests/support/TestWorld.h"

#include "engine/di/Container.h"
#include "engine/platform/PlatformInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::NetworkReachability;

class ConnectionNotice : public ::testing::Test {
protected:
    void Start(NetworkReachability reachability) {
        platform.SetReachabilityOverride(reachability);
        engine::Scene& scene = test.world.CreateScene("Scene");
        panel = &scene.CreateObject("NoInternetConnectionPanel");
        // Hidden before activation, so a panel found active later was shown by the checker.
        panel->SetActive(false);
        checker = &scene.CreateObject("Checker").AddComponent<InternetConnectionChecker>(
            engine::Handle<engine::GameObject>(panel));
        engine::di::ScopeBuilder scope("Test");
        scope.RegisterInstance(platform);
        scope.RegisterInstance(test.time);
        test.world.ActivateScene(scene, scope.Build());
        test.time.SetTimeScale(0.0f);  // the checks count unscaled time
        test.StepFrame(0.5);
    }

    engine::test::TestWorld test;
    engine::PlatformInfo platform;
    engine::GameObject* panel = nullptr;
    InternetConnectionChecker* checker = nullptr;
};

TEST_F(ConnectionNotice, OfflineAtStartShowsTheNoticeAtOnce) {
    Start(NetworkReachability::NotReachable);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_TRUE(checker->HasLostConnectionOnce());
}

TEST_F(ConnectionNotice, ALossShowsAtTheNextTwoSecondCheckAndTheNoticeStaysWhenBackOnline) {
    Start(NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_FALSE(panel->ActiveSelf());
    test.StepFrame(1.0);  // 1.5 s since the start
    platform.SetReachabilityOverride(NetworkReachability::NotReachable);
    // 0.5 + 1.0 + 0.4 = 1.9 s, just short of the mark, so the loss is not yet noticed.
    test.StepFrame(0.4);
    EXPECT_FALSE(panel->ActiveSelf()) << "no check between the 2-second marks";
    // 2.1 s in total: this frame crosses the 2-second mark.
    test.StepFrame(0.2);
    EXPECT_TRUE(panel->ActiveSelf());

    platform.SetReachabilityOverride(NetworkReachability::ReachableViaCarrierDataNetwork);
    // Runs to about 7.1 s, past the marks at 4 s and 6 s, with the connection back.
    for (int i = 0; i < 5; ++i) test.StepFrame(1.0);
    EXPECT_TRUE(panel->ActiveSelf()) << "never hidden again";
}

}  // namespace
}  // namespace game
